/*
 * Runs the closing ceremony in the gardens, from the landing to the fade into the temple. start()
 * waits for the beat of the current music, adds the movie and locks the controls; labels in that
 * movie then lift the vessel, lay the ring and start the monks' loops. The end comes from a timer
 * that starts with the ring music, not from the movie. How far the ending has come is read from
 * three saved fields: robot, ufoPrsten and titulky.
 */
#include "scenes/monks/zahrady/Ceremony.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/zahrady/Depths.h"
#include "scenes/monks/zahrady/Garden.h"
#include "scenes/monks/zahrady/Layout.h"
#include "scenes/monks/zahrady/Vessel.h"
#include "state/States.h"

#include <cmath>

namespace q3::zahrady {

namespace {

constexpr int kAfterTheFight = 2;
constexpr int kGoneForGood = 10;

constexpr double kBeatMs = 618.56;
constexpr double kEarlyMs = 8;
constexpr std::string_view kLakeRing = "Jezero/PrstenecA";
constexpr std::string_view kRing = "Zahrady/PrstenecB";
constexpr double kOtherMusicOut = 1;
constexpr double kRingToTempleMs = 27190;

constexpr Point kMonksAt{320.2, 717.2};
constexpr Shot kLandingShot{0.9723076923076923, -0.6466666666666666, 0.4};
constexpr Shot kLiftShot{1, 0, 0.2};
/// A very slow turn to the lifted vessel.
constexpr double kSlowSpring = 0.999;
constexpr double kSlowStart = 0.0001;

constexpr double kTempleFade = 6;
constexpr double kMonksOut = 5;

constexpr std::string_view kMonkLoops[] = {"Zahrady/MonkARadovaniZahrady", "Zahrady/MonkBRadovaniZahrady",
                                           "Zahrady/MonkCDRadovaniZahrady"};

} // namespace

Ceremony::Ceremony(ScriptedScene& scene, Depths& depths, Vessel& vessel, Garden& garden)
    : Feature(scene), mDepths(depths), mVessel(vessel), mGarden(garden) {
    onLabel("UfoDuc", [this] {
        for (int butterfly = 1; butterfly <= Garden::kButterflies; ++butterfly)
            mGarden.startButterfly(butterfly);
        auto& spring = camera().spring;
        camera().focusTo(kLiftShot);
        spring.focusAC = spring.focusACScale = kSlowSpring;
        spring.focusACStart = spring.focusACSpeed = kSlowStart;
    });
    onPlaced("UfoZved", [this](Container& carrier) {
        // The carrier's own content is cleared first, so that it holds only the vessel put into it
        // next.
        carrier.disposeChildren();
        mVessel.carryInto(carrier);
        mVessel.setShadowVisible(false);
    });
    onLabel("UfoZved", [this] { mVessel.holder()->setVisible(false); });
    onLabel("UfoPoloz", [this] { layTheRing(); });
    onLabel("MonkALoop", [] { atmoLoops().playAtmoLoop(kMonkLoops[0]); });
    onLabel("MonkBLoop", [] { atmoLoops().playAtmoLoop(kMonkLoops[1]); });
    onLabel("MonkCLoop", [] { atmoLoops().playAtmoLoop(kMonkLoops[2]); });
}

// These three values are just what due() tests for, so the ceremony is due from here until
// ufoPrsten or titulky is set.
void Ceremony::afterTheDragonFall() {
    states().Robot.robot = kAfterTheFight;
    states().Chram.ufoPrsten = false;
    states().Chram.titulky = false;
}

bool Ceremony::due() {
    const auto& ending = states().Chram;
    return states().Robot.robot == kAfterTheFight && !ending.ufoPrsten && !ending.titulky;
}

bool Ceremony::ringLaidBeforeTheRoof() {
    const auto& ending = states().Chram;
    return states().Robot.robot == kAfterTheFight && ending.ufoPrsten && !ending.titulky;
}

void Ceremony::goOnToTheTemple() {
    inventory().hide();
    sensors().disableAllSensors();
    global().zatmeni(Fade::ToBlack, kTempleFade, "Chram", "Zahrady");
    atmoLoops().stopAtmoLoop(kAtmosphere, kTempleFade);
}

// Gives the wait until just before the next beat. At 1000 ms the last beat is 381.44 ms back, so
// 237.12 remain, and less the 8 ms lead the result is 229.12. A remainder of 8 ms or less is kept
// whole, so the result does not fall to zero or below. Exactly on a beat it waits for the next
// one, 610.56 ms.
double Ceremony::ringMusicDelayMs(std::optional<double> musicPositionMs) {
    if (!musicPositionMs)
        return 0;
    const double delay = kBeatMs - std::fmod(*musicPositionMs, kBeatMs);
    return delay > kEarlyMs ? delay - kEarlyMs : delay;
}

void Ceremony::start() {
    inventory().hide();
    std::optional<double> position;
    if (music().currentMusic())
        position = music().currentMusic()->position();
    // The delay is zero only when no music plays, and then the ring music starts at once.
    if (const double delay = ringMusicDelayMs(position); delay > 0)
        mTimer.replace(afterMs(delay, [this] { startRingMusic(); }));
    else
        startRingMusic();
    states().Chram.drak = kGoneForGood;
    states().Jezero.DrakPad = false;
    addMovie(mDepths.layer(), "UfoPrstenecOn", kMonksAt);
    camera().setZoomEnabled(false);
    camera().focusTo(kLandingShot, Motion::AtOnce);
    // Everything is switched off before the one hotspot is switched back on; the other way round
    // it would be lost too.
    sensors().disableAllSensors();
    sensors().enableSensor("Bambusohra");
}

/// The lake's ring music plays on to its own end outside the slot; the gardens' takes its place at once.
void Ceremony::startRingMusic() {
    if (music().currentMusicName() == kLakeRing)
        music().releaseCurrentMusic();
    else
        music().stopMusic(kOtherMusicOut);
    music().playMusic(kRing);
    // The same handle held the wait for the beat, which is over by now, so one timer serves both
    // stages in turn.
    mTimer.replace(afterMs(kRingToTempleMs, [this] { toTheTemple(); }));
}

// Sent by the movie's label: the vessel returns with the ring showing, and the gnome is ordered to
// the dance spot. ufoPrsten stays false here, so due() still holds.
void Ceremony::layTheRing() {
    mVessel.bringBack();
    mVessel.showRing();
    gnome().onSensorPressed(kDanceSpot, Order::Forced);
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    gnome().isDancePerefered = true;
    states().Chram.drak = states().Chram.skret = kGoneForGood;
    sounds().playSound("Zahrady/PrstenecZvuk");
}

/// The ring is saved as laid only now, so that a save taken during the dance replays the ceremony; one taken
/// during the fade goes on to the temple.
void Ceremony::toTheTemple() {
    auto& ending = states().Chram;
    ending.ufoPrsten = true;
    ending.drak = ending.skret = kGoneForGood;
    // The monks' loops fade over 5 seconds, within the 6 that the picture and the atmosphere take
    // to go.
    for (const std::string_view loop : kMonkLoops)
        atmoLoops().stopAtmoLoop(loop, kMonksOut);
    goOnToTheTemple();
}

} // namespace q3::zahrady
