/*
 * Opens and closes the close-up of the card game and looks after everything it borrows: sound,
 * camera, inventory, menu button and the glade's hotspots. Two members tell its state: mOpen is
 * true while the cards can be played, and mDarkness is set from opening until the closing fade has
 * ended. So during that fade the view is neither open nor ready to open again. A touch on the
 * close button or the dropped green card leads to hideDetailKarty(), which hands back what was
 * borrowed and, after a win, passes on to Stump and Cleaning.
 */
#include "scenes/home/houbar/CardTable.h"

#include "game/core/Screen.h"
#include "game/gui/menu/Menu.h"
#include "scenes/home/houbar/Cleaning.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/Stump.h"
#include "scenes/home/houbar/cards/Deal.h"
#include "scenes/home/houbar/cards/HoubarKarta.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <cmath>

namespace q3::houbar {

namespace {

constexpr std::string_view kCardMusic = "Houbar/HudbaKarty";
constexpr double kGlideSeconds = 2;

// The close button, in stage pixels.
constexpr double kButtonMargin = 15;
constexpr double kButtonOffStage = 10;
constexpr double kButtonAlpha = 0.9;
// The smallest touch area: a button 60 high would give 75 with its margin and is raised to 92,
// while one 100 high gives 115.
constexpr Point kButtonHotspot{98, 92};

DisplayObject& menuButton() {
    return global().guiMenu()->btnHvezda();
}

} // namespace

CardTable::CardTable(ScriptedScene& scene)
    : Feature(scene), mGame(record()), mKrabicka(make<HoubarKrabicka>(scene, mGame)) {
    listenToGame();
    onRelease("ParezKarty", [this] {
        if (record().kartyNaParezu)
            showDetailKarty();
    });
    onRelease("CloseBtn", [this] { hideDetailKarty(); });
    onResized([this] { onResize(); });
    // The scene may be disposed with the view still open, so what lies outside it is put right
    // here. The menu button belongs to the global menu and would otherwise stay faded. The box
    // needs its own dispose, since takeOffStage() only detaches it.
    onDispose([this] {
        if (mOpen) {
            giveSoundBack();
            inventory().isHiddenRequired = false;
            inventory().show();
        }
        menuButton().removeTweens();
        menuButton().setAlpha(1);
        takeOffStage();
        mKrabicka->dispose();
    });
}

void CardTable::listenToGame() {
    // Does nothing unless the tent card lies in the box.
    const auto showTarget = [this](const std::string& name) {
        if (HoubarKarta* tent = mKrabicka->kartaInBox(kStan))
            tent->replaceTercAnim(name);
    };
    // A meal first plays the clip for the count before it, such as Terc2a for 2; when a Terc label
    // is reached, the picture is set from the count in the record.
    mGame.onMeal.set(scope(), [showTarget](int before) { showTarget(fmt::format("Terc{}a", before)); });
    onLabel({"Terc1", "Terc2", "Terc3", "Terc4"},
            [showTarget] { showTarget(fmt::format("Terc{}", mealsShown(record()))); });
    mGame.onHuntersCry.set(scope(), [] { sounds().playSoundVariation("Houbar/LovciVybehnou", 4); });
    mGame.onJoy.set(scope(), [this] { mChRadost = sounds().playSound("Houbar/StanZelenaKarta"); });
}

// Opening

void CardTable::showDetailKarty() {
    // A finger that was on the cards already may be lifted while the last view is still fading.
    if (mDarkness)
        return;
    assets().setSoundGroupVolume(kPickerSounds, 0);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 0.6, 3);
    music().stopMusic(3);
    atmoLoops().playAtmoLoop(kCardMusic, 1, 3);

    mOpen = true;
    gnome().noIdle = true;
    camera().setZoomEnabled(false);
    camera().focusTo({-1, -0.8673148148148146, 0.4});
    Stump::setHotspotsEnabled(false);

    darkenGlade();
    slideInCloseButton();
    bringInBox();
    deal();

    inventory().isHiddenRequired = true;
    inventory().hide();
    glide(menuButton()).alpha(0);
}

/// The cover also keeps every touch from the glade's hotspots.
void CardTable::darkenGlade() {
    mDarkness = scene().emplaceChild<Quad>(kGameWidth, kGameHeight, kBlack);
    mDarkness->setPosition(kGameCenter * -1);
    mDarkness->setAlpha(0);
    animate(*mDarkness, 3).alpha(0.84).ease(Ease::Out);
}

void CardTable::slideInCloseButton() {
    Container& root = *scene().parent();
    const Point offStage{camera().fit.stageWidth + kButtonOffStage, kButtonMargin};
    mCloseButton = addImage(root, "Houbar/HoubarKrabicka/CloseBtn",
                            {.at = offStage, .scale = fletna().scaleX(), .alpha = 0});
    glide(*mCloseButton).x(closeButtonX()).alpha(kButtonAlpha);
    // The sensor is placed at the button's final x, so it works before the button has finished
    // sliding in.
    const double height = std::max(mCloseButton->height() + kButtonMargin, kButtonHotspot.y);
    scene().addQuadSensor(root, "CloseBtn", {closeButtonX(), 0, kButtonHotspot.x, height});
}

void CardTable::bringInBox() {
    mKartyScale = 1 + 0.4 * global().screen().scaleByDPIinPercent();
    scene().parent()->addChild(mKrabicka);
    scene().parent()->addChild(mKarty);
    // Sets the full scale for the present stage, which the opening animation reads below; it has
    // to come first.
    placeBoxAndCards();
    mKrabicka->setSlotsEnabled(true);
    mKarty->setAlpha(1);
    mKarty->setTouchable(true);

    const double fullScale = mKrabicka->scaleX();
    mKrabicka->setScale(0.9 * fullScale);
    mKrabicka->setAlpha(0);
    // glide() removes the box's other tweens, so it must come before the scale tween is added.
    glide(*mKrabicka).alpha(1);
    animate(*mKrabicka, kGlideSeconds).scale(fullScale).ease(Ease::OutBack);
}

void CardTable::deal() {
    mGame.deal();
    for (const auto& [kind, place, rotation] : dealCards(rng())) {
        const auto karta = mKarty->emplaceChild<HoubarKarta>(*mKarty, *mKrabicka, kind, mKartyScale);
        karta->setAlpha(0);
        animate(*karta, 1).alpha(1).position(place).rotation(rotation).ease(Ease::Out);
        // With the knife already won the drop changes nothing and the view stays open. Otherwise
        // the win is recorded before closing, because hideDetailKarty() checks it.
        karta->onGreenCardDropped.set(scope(), [this] {
            if (record().dostalNuz)
                return;
            record().ziskalKartu = true;
            hideDetailKarty();
        });
    }
}

// Closing

void CardTable::hideDetailKarty() {
    // One finger may close the view while another still holds the green card.
    if (!std::exchange(mOpen, false))
        return;
    mKarty->setTouchable(false);
    mKrabicka->setSlotsEnabled(false);
    mKrabicka->clearSlots();
    scene().removeQuadSensor("CloseBtn");
    giveSoundBack();
    gnome().noIdle = false;
    camera().setZoomEnabled(true);
    fadeAway();
    inventory().isHiddenRequired = false;
    inventory().show();
    // Comes last because it turns noIdle back on and disables the gnome, which the lines above and
    // the fade's end depend on.
    if (record().ziskalKartu)
        collectWinnings();
}

void CardTable::giveSoundBack() {
    assets().setSoundGroupVolume(kPickerSounds, 1);
    atmoLoops().stopAtmoLoop(kCardMusic, 3);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 2);
    sounds().stopChannel(std::exchange(mChRadost, nullptr), 1.5);
}

void CardTable::collectWinnings() {
    // Done before the check for the knife, so the foods also return when there is nothing more to
    // win.
    bringEatenFoodsBack(record());
    if (record().dostalNuz)
        return;
    // The card must be visible before the cleaning ends: once the picker's hands are free,
    // Cleaning looks at it to decide whether he accepts it.
    feature<Stump>().greenCard->setVisible(true);
    gnome().setEnabled(false);
    gnome().noIdle = true;
    Stump::setHotspotsEnabled(false);
    feature<Cleaning>().ukonciCisteni();
}

void CardTable::fadeAway() {
    glide(*mDarkness).alpha(0).then([this] {
        // After a win collectWinnings() has disabled the gnome by the time this runs, so the
        // hotspots stay off.
        if (gnome().enabled())
            Stump::setHotspotsEnabled(true);
        takeOffStage();
    });
    glide(*mCloseButton).alpha(0).x(camera().fit.stageWidth + kButtonOffStage);
    glide(*mKrabicka).alpha(0).scale(1.2 * mKartyScale);
    glide(*mKarty).alpha(0).scale(1 + 0.2 * mKartyScale);
    glide(menuButton()).alpha(1);
}

/// The box and the cards' layer serve the next opening.
void CardTable::takeOffStage() {
    // Also reached from onDispose, where there may be no view on stage.
    if (!mDarkness)
        return;
    discard(mDarkness);
    discard(mCloseButton);
    mKarty->disposeChildren();
    mKarty->removeFromParent();
    mKrabicka->removeFromParent();
}

// Layout

void CardTable::onResize() {
    if (!mDarkness)
        return;
    // The opening tweens still aim at places and sizes of the old stage, so they are dropped and
    // the final alpha is set at once. During the closing fade they are left to run, as its end
    // clears the stage.
    if (mOpen) {
        mKrabicka->removeTweens();
        mKrabicka->setAlpha(1);
        mCloseButton->removeTweens();
        mCloseButton->setAlpha(kButtonAlpha);
    }
    placeBoxAndCards();
    mCloseButton->setScale(fletna().scaleX());
    mCloseButton->setX(closeButtonX());
    // The sensor is removed as soon as closing begins, while the button is still fading.
    if (const Ref<ISensor> button = sensors().getSensor("CloseBtn"))
        button->setX(closeButtonX());
}

void CardTable::placeBoxAndCards() {
    const double stageScale = global().screen().scale();
    const double height = camera().fit.stageHeight;
    const double middle = std::trunc(camera().fit.stageWidth / 2);
    mKrabicka->setScale(stageScale * mKartyScale);
    // On a stage as high as kGameHeight the box lies 40 below the upper quarter line; the cards'
    // layer lies on the lower one, at 750 for a height of 1000.
    mKrabicka->setPosition(middle, height / 4 + height * 40 / kGameHeight);
    mKarty->setScale(stageScale);
    mKarty->setPosition(middle, height - std::trunc(height / 4));
}

double CardTable::closeButtonX() const {
    // On a stage 1920 wide, a button 100 wide lies at 1805, or at 1705 on an ultra-wide screen,
    // one more width from the edge.
    const int widths = global().screen().ultraWide() ? 2 : 1;
    return camera().fit.stageWidth - kButtonMargin - widths * mCloseButton->width();
}

Tween& CardTable::glide(DisplayObject& object) {
    object.removeTweens();
    return animate(object, kGlideSeconds).ease(Ease::Out);
}

} // namespace q3::houbar
