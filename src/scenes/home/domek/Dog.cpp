/*
 * Runs the dog through a single slot that shows one clip at a time. A touch or the gnome's arrival
 * at P7 can start a clip, and labels on its timeline report when it is done and send him back to
 * sleep. The sensor named Pes is switched off when he performs, so that touches do not cut a trick
 * short. A homecoming ends in the same lick: the gnome is sent over, loses control, and gets it
 * back once he has been licked.
 */
#include "scenes/home/domek/Dog.h"

#include "scenes/home/domek/House.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Rabbits.h"
#include "scenes/home/domek/Woodpecker.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

constexpr std::string_view kSleeping = "PesSpici";
constexpr std::string_view kBone = "PesKost";
constexpr std::string_view kPuddle = "PesCura";
constexpr std::string_view kYawn = "PesZivne";
constexpr std::string_view kTricks[] = {kBone, kPuddle, kYawn, kYawn};
constexpr Shot kTrickView{-0.4603960396039604, -0.6, 1};

// Stops holding once onLicked has set lizalPoNavratu.
bool homecomingDue() {
    return states().Chram.hvezdy && !states().Domek.lizalPoNavratu;
}

} // namespace

Dog::Dog(ScriptedScene& scene, Container& meadow)
    : Feature(scene), mMeadow(meadow), mSlot(meadow.emplaceChild<ClipSlot>()) {
    addImage(meadow, "Domek/DomekPopredi/KrytkaBouda", {{819, 754}});
    sleep();

    onRelease("Pes", [this] { doTrick(); });
    onEnter("P7", [this] { wantsToLick() ? lick() : feature<Woodpecker>().approach(); });
    onLabel("Olizl", [this] { onLicked(); });
    onLabel("PesOliznutiKonec", [] {
        gnome().setVisible(true);
        // He may have taken up the flute already, and only the end of that listening enables him again.
        if (gnome().canAct() && !gnome().isListeningOnFlute())
            gnome().enableNuda();
    });
    onLabel({"PesKostKonec", "PesZivneKonec", "PesCuraKonec", "PesOliznutiKonec"}, [this] { settle(); });
    onLabel("OliznutiKonec", [this] {
        sleep();
        sensors().enableSensor("Pes");
    });
}

void Dog::sleep() {
    mSlot->show(kSleeping, {{943.5, 811.75}, 0.62});
}

void Dog::perform(std::string_view clip) {
    sensors().disableSensor("Pes");
    // The lick is remembered too, so right after one drawTrick may pick any trick.
    mLastPerformed = clip;
    mSlot->show(clip, {clip == kYawn ? Point{800.5, 953.4} : Point{799, 953}});
}

void Dog::awaitHomecoming() {
    if (!homecomingDue() || !gnome().visible() || gnome().positionId() == kBesideDog)
        return;
    states().Domek.olizoval = false;
    if (gnome().WPCurrentId() == kBesideDog) {
        // He was just setting off from here, so no arrival would follow.
        gnome().stopWalk();
        return lick();
    }
    // Makes wantsToLick true whatever clip is showing.
    mGnomeIsComing = true;
    gnome().onSensorPressed(kBesideDog, Order::Forced);
    gnome().setEnabled(false);
    sensors().disableSensor("Pes");
}

void Dog::doTrick() {
    const std::string_view trick = drawTrick();
    if (trick == kPuddle)
        feature<Rabbits>().kraliciUtek();
    perform(trick);
    if (camera().zoomEnabled()) {
        camera().focusTo(kTrickView, Motion::Animated, Zoom::Enable);
        camera().setFocusAC2(10, 16);
    }
}

/// Only the yawn may come twice in a row.
std::string_view Dog::drawTrick() const {
    // After the bone, a second bone is redrawn, which leaves the puddle one chance in three and
    // the yawn two. After a yawn nothing is redrawn. The yawn is accepted whatever came before, so
    // there is a way out of the loop at each draw.
    for (;;)
        if (const auto trick = kTricks[rng().below(std::size(kTricks))];
            trick == kYawn || trick != mLastPerformed)
            return trick;
}

void Dog::settle() {
    sleep();
    // While the house is shown he stays untouchable, although the trick is over.
    if (!feature<House>().isShown())
        sensors().enableSensor("Pes");
}

/// Only the lick gives a homecoming gnome back to the player, so for him the dog breaks off any trick.
bool Dog::wantsToLick() const {
    // onLicked sets olizoval only for the homecoming, so ordinary licks do not rule out later
    // ones.
    return mGnomeIsComing ||
           (!gnome().firstWaypoint() && mSlot->shows(kSleeping) && !states().Domek.olizoval);
}

void Dog::lick() {
    mGnomeIsComing = false;
    gnome().requirePoseDirection = kRight;
    perform("PesOliznuti");
    gnome().stopAll();
    gnome().updateRotation(0);
    gnome().setEnabled(false);
}

void Dog::onLicked() {
    // Tested before the flags are set, since setting them makes it false.
    if (homecomingDue()) {
        states().Domek.olizoval = states().Domek.lizalPoNavratu = true;
        global().addAchievement("Pejsek", mMeadow, {1164, 841}, {1164, 741});
        gnome().setEnabled(true);
        gnome().noIdle = false;
    }
    feature<Woodpecker>().openSpot();
}

} // namespace q3::domek
