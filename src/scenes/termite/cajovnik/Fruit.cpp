/*
 * Takes the fruit from the branch to the ground and into the inventory, with the saved flags
 * `utrzeny` and `plodZem` recording how far it has come. The constructor sets pictures and sensors
 * from them, so regrow(), which may clear the first, has to run before it. In the tug of war one
 * clip stands in for the hanging fruit; a release tears it, and the label PlodDole lands it and
 * writes both flags.
 */
#include "scenes/termite/cajovnik/Fruit.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/cajovnik/Cicadas.h"
#include "scenes/termite/cajovnik/Layout.h"
#include "scenes/termite/cajovnik/Parrots.h"
#include "scenes/termite/cajovnik/Regrowth.h"
#include "scenes/termite/cajovnik/Stage.h"
#include "state/States.h"

#include <array>

namespace q3::cajovnik {

namespace {

// The tug of war's clip.
constexpr int kTugIdle = 1;
constexpr int kTugStarting = 2;
constexpr int kTugPulling = 3;
constexpr int kTugTorn = 4;

constexpr std::string_view kPickUpAction = "PlodZem";
/// Closer than this, the camera is drawn gently towards the fruit after a flick.
constexpr double kCloseZoom = 0.3;
constexpr Shot kFruitView{0.5261861673231467, 0.7670402218432084, 0.3};

} // namespace

Fruit::Fruit(ScriptedScene& scene, Container& stage)
    : Feature(scene), mHanging(stageClip(stage, "PlodVse")), mStem(stage.childByName("Stonek")),
      mOnGround(stage.childByName("PlodZem")), mTug(stageClip(stage, "PapousiPretahovani")) {
    const StatesCajovnik& record = states().Cajovnik;
    mHanging->setVisible(!record.utrzeny);
    mStem->setVisible(record.utrzeny);
    mOnGround->setVisible(record.plodZem);
    mTug->setVisible(false);
    if (record.utrzeny)
        sensors().disableSensor("Plod");
    if (!record.plodZem)
        sensors().disableSensor("PlodZem");
    answerDrag();
    answerTug();
    answerGround();
}

void Fruit::regrow() {
    StatesCajovnik& record = states().Cajovnik;
    const StatesLouka& meadow = states().Louka;
    const std::array breeds = {meadow.kytka1t, meadow.kytka2t, meadow.kytka3t, meadow.kytka4t,
                               meadow.kytka5t, meadow.kytka6t, meadow.kytka7t};
    // Only `utrzeny` is taken back; the constructor then shows the hanging fruit and hides the
    // stem.
    if (fruitBGrowsAgain({.tornOff = record.utrzeny,
                          .lyingHere = record.plodZem,
                          .items = states().items,
                          .meadowBreeds = breeds}))
        record.utrzeny = false;
}

// The tug clip's visibility is the one mark of a tug under way: beginTug sets it and fall() clears
// it.
bool Fruit::tugging() const {
    return mTug->visible();
}

void Fruit::beginTug() {
    // Closed until the label Pretah opens it again, so that a touch cannot tear the fruit before
    // the pull has begun.
    sensors().disableSensor("Plod");
    mTug->setVisible(true);
    mTug->gotoAndStop(kTugStarting);
    mHanging->setVisible(false);
}

void Fruit::reopen() const {
    const StatesCajovnik& record = states().Cajovnik;
    // A fruit on the ground is also marked as torn, so it is asked about first. Once picked up it
    // is torn but not lying, and neither sensor opens.
    if (record.plodZem)
        sensors().enableSensor("PlodZem");
    else if (!record.utrzeny)
        sensors().enableSensor("Plod");
}

void Fruit::answerDrag() {
    onPress("Plod", [this] { press(); });
    onTouch("Plod", [this](TouchEvent& event) { move(event); });
    onRelease("Plod", [this] { release(); });
}

/// The camera holds still while the finger is on the fruit.
void Fruit::press() {
    if (tugging())
        return;
    mDragging = true;
    camera().disableZoomImmediate();
}

/// Only a flick upward rattles it, once for each touch.
void Fruit::move(const TouchEvent& event) {
    if (!mDragging)
        return;
    for (const Touch& touch : event.touches()) {
        // Screen y grows downward: a move from 500 to 480 is upward and counts, one from 480 to
        // 500 is passed over.
        if (touch.phase != TouchPhase::Moved || touch.previousPosition.y <= touch.position.y)
            continue;
        mDragging = false;
        if (!tugging())
            mHanging->play();
        return;
    }
}

void Fruit::release() {
    mDragging = false;
    // press() ignores a touch during the tug, but its release still arrives here, and that is what
    // tears the fruit.
    if (tugging()) {
        mTug->gotoAndStop(kTugTorn);
        sensors().disableSensor("Plod");
    }
    if (camera().spring.focusZoom < kCloseZoom)
        camera().weekFocusTo(kFruitView);
    else
        camera().setZoomEnabled(true);
}

void Fruit::answerTug() {
    onLabel("Pretah", [] { sensors().enableSensor("Plod"); });
    onLabel("Pretahovani", [this] { mTug->gotoAndStop(kTugPulling); });
    onLabel("PlodDole", [this] { fall(); });
}

void Fruit::fall() {
    mOnGround->setVisible(true);
    mStem->setVisible(true);
    mTug->gotoAndStop(kTugIdle);
    mTug->setVisible(false);
    feature<Parrots>().afterFall();
    gnome().radost();
    StatesCajovnik& record = states().Cajovnik;
    // Saved now rather than at the picking up, so that a fruit left lying is on the ground again
    // when the scene is next built.
    record.utrzeny = true;
    record.plodZem = true;
    // Not while he sits on the seat, where he is drawn by a clip of his own.
    if (gnome().alpha() > 0)
        sensors().enableSensor("PlodZem");
}

void Fruit::answerGround() {
    // Where he already stands, but not yet at rest (cheering as the fruit falls), a walk there would be
    // refused and the touch lost: he picks it up at once.
    onRelease("PlodZem", [this] {
        if (gnome().visible() || gnome().positionId() == kByFruit)
            actAt(kByFruit, kPickUpAction);
    });
    onAction(kPickUpAction, [this] { pickUp(); });
    // The fruit can be touched from these waypoints only. Both handlers check the record, so
    // walking about never reopens the sensor once the fruit is taken.
    onEnter({"P0", "P1", "P2", "P8", "P9"}, [] {
        if (states().Cajovnik.plodZem)
            sensors().enableSensor("PlodZem");
    });
    onLeave({"P0", "P1", "P2", "P8", "P9"}, [] {
        if (states().Cajovnik.plodZem)
            sensors().disableSensor("PlodZem");
    });
}

void Fruit::pickUp() {
    // Guards against a second pick-up order carried out after the first, which would add the fruit
    // to the inventory twice.
    if (!mOnGround->visible())
        return;
    sounds().playSound("Cajovnik/PlodSebrani01");
    inventory().addItem(Items::plodB, gnome().getPosition(inventory()));
    mOnGround->setVisible(false);
    states().Cajovnik.plodZem = false;
    sensors().disableSensor("PlodZem");
    gnome().enableNuda();
    // Music starts only into silence, and not over the cicadas' finale, which has a channel of its
    // own.
    if (!music().currentMusic() && !feature<Cicadas>().finale())
        music().playMusic("PlanetaTermiti/HuIntro");
}

} // namespace q3::cajovnik
