/*
 * Flies the bumblebee between its hive, a waiting spot and the seven holes, one flight clip at a
 * time, with the clip's labels calling the handlers for arriving, sucking and leaving. mNesePylu
 * is the load: the first stretch of it fixes the pollen's type and hole, the rest is gathered
 * before it goes home, and leaving a different flower then makes that one grow. mZKytky is where
 * the next flight starts and mKeKytce a flower wanted next. The destination is written to
 * states().Louka.cmelak as soon as a flight starts. Sucking also starts the breeding tune, which a
 * timer ends.
 */
#include "scenes/termite/louka/Bumblebee.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/louka/Breeding.h"
#include "scenes/termite/louka/Holes.h"
#include "scenes/termite/louka/Layout.h"
#include "scenes/termite/louka/Vessel.h"
#include "state/States.h"

#include <array>
#include <cmath>

namespace q3::louka {

namespace {

// Being negative, the hive fails the tests for a hole above 0, so a flight home is never taken for
// a wished flower.
constexpr int kHive = -1;
constexpr int kWaitingSpot = 0;
constexpr double kHiveFps = 50;
constexpr double kFlightFps = 30;
constexpr double kFlightFpsSpread = 20;
constexpr double kWingsFlying = 1;
constexpr double kWingsResting = 0.2;
/// The head's pose while it sucks.
constexpr int kSuckingPose = 2;
constexpr double kFirstLoadSip = 0.2;
constexpr double kSecondSip = 0.1;
constexpr double kFirstLoad = 0.6;
constexpr double kFullLoad = 1;

constexpr double kBreedingSeconds = 660;
constexpr double kBreedingFadeIn = 2;
constexpr double kOverMusicFade = 20;
constexpr double kQuietAfterStop = 15;

/// Where the pollen puffs from each hole's flower, hole 1 first.
constexpr std::array<Point, kHoles> kPuffs{{{488.3, 442.1},
                                            {631.25, 404.8},
                                            {774.7, 519.5},
                                            {990.85, 515.4},
                                            {1068.65, 591.1},
                                            {1172.85, 509.3},
                                            {1409.6, 566.5}}};
constexpr int kPuffKinds = 3;

/// Music that the breeding tune takes over from.
constexpr std::string_view kGivesWay[] = {"PlanetaTermiti/HuAmbient", "PlanetaTermiti/HuDarkAmbient",
                                          "Jungle/HuJungle"};

bool freed() {
    return states().Brambory.cmelak > kBumblebeeTrapped;
}

// Gives names such as "CmelakUl-0" for hive to spot and "Cmelak0-3" for spot to hole 3.
std::string flightName(int from, int to) {
    const std::string end = to == kHive ? "Ul" : std::to_string(to);
    return "Cmelak" + (from == kHive ? std::string("Ul") : std::to_string(from)) + "-" + end;
}

double flightFps() {
    return kFlightFps + kFlightFpsSpread * rng().next();
}

void wingsTo(double volume, double fade) {
    atmoLoops().volumeAtmoLoop(kWingLoop, volume, fade);
}

/// Starts the wings if they are silent.
void wingsUp(double fade) {
    // Playing and changing volume are separate calls, so a loop already running is only brought
    // up.
    if (atmoLoops().isAtmoLoop(kWingLoop))
        wingsTo(kWingsFlying, fade);
    else
        atmoLoops().playAtmoLoop(kWingLoop, kWingsFlying, fade);
}

} // namespace

Bumblebee::Bumblebee(ScriptedScene& scene, Container& layer, Container& holder, Holes& holes, Vessel& vessel)
    : Feature(scene), mLayer(layer), animCmelak(holder.emplaceChild<ClipSlot>()), mHoles(holes),
      mVessel(vessel) {
    onPlaced("PylTelo", [this](DisplayObject& overlay) { mBody = overlay; });
    onPlaced("PylHlava", [this](DisplayObject& overlay) { mHead = overlay; });
    onPlaced("PylSosak", [this](DisplayObject& overlay) { mProboscis = overlay; });
    // Overlays placed in mid-flight begin with the load carried so far.
    onPlaced({"PylTelo", "PylHlava", "PylSosak"},
             [this](DisplayObject& overlay) { overlay.setAlpha(mNesePylu); });

    onRelease("Ul", [this] {
        if (gnome().enabled())
            tapHive();
    });
    onRelease("Cmelak0", [this] { tapWaiting(); });
    for (int hole = 1; hole <= kHoles; ++hole) {
        onPress("Kytka" + std::to_string(hole), [this, hole] {
            // The frame is read at the time of the press, so only a flower in bloom at that moment
            // attracts it.
            if (const TimelineMovie* flower = mHoles.clip(hole);
                flower && flower->currentFrame() == kInFlower)
                onKvetPressed(hole);
        });
        onLabel("Kvet" + std::to_string(hole), [this, hole] { onNadKytkou(hole); });
    }
    onLabel("Cm0", [this] {
        sensors().enableSensor("Cmelak0");
        if (TimelineMovie* clip = flight())
            clip->stop();
        wingsTo(kWingsResting, 0.5);
        // The next flight starts from here, so the place must be the spot and no longer the last
        // flower.
        mZKytky = kWaitingSpot;
    });
    onLabel("Sos", [this] { suck(); });
    onLabel("Sos2", [this] { suckMore(); });
    onLabel("Odlet", [this] { leaveFlower(); });
    onLabel("Ul", [this] { home(); });
    onLabel("CmelLeti", [] {
        if (!atmoLoops().isAtmoLoop(kWingLoop))
            atmoLoops().playAtmoLoop(kWingLoop, kWingsFlying, 1);
    });
    onLabel("CmelStop", [] { atmoLoops().stopAtmoLoop(kWingLoop, 0.5); });
    // The wing loop is started through atmoLoops(), so it is ended here when the scene goes.
    onDispose([] { atmoLoops().stopAtmoLoop(kWingLoop, 0.4); });
}

void Bumblebee::stopSlechteniLoop(double seconds) {
    atmoLoops().stopAtmoLoop(kBreedingLoop, seconds);
    // The empty task serves as a pause: while it is pending, dcSlechteni is active and suck() does
    // not start the tune again. A fade of 2 seconds gives 17 seconds in all.
    dcSlechteni.replace(after(seconds + kQuietAfterStop, [] {}));
    mVessel.setHushed(Vessel::Hush::Breeding, false);
}

TimelineMovie* Bumblebee::flight() const {
    return animCmelak->empty() ? nullptr : &animCmelak->clip();
}

// Calls it out when it is freed and recorded at home, or sends it home when it waits over a
// flower. In other cases, such as a flight still playing, only the gnome reacts.
void Bumblebee::tapHive() {
    auto& record = states().Louka;
    if (!flight() && freed() && record.cmelak == kHive) {
        showFlight(kHive, kWaitingSpot, kHiveFps);
        record.cmelak = kWaitingSpot;
    } else if (flight() && !flight()->isPlaying() && bCekaNad) {
        showFlight(mZKytky, kHive, kHiveFps);
        sensors().disableSensor("Cmelak0");
        wingsTo(kWingsFlying, 1);
        record.cmelak = kHive;
    } else {
        gnome().nevi();
    }
}

void Bumblebee::tapWaiting() {
    if (!flight())
        return;
    showFlight(kWaitingSpot, kHive, kHiveFps);
    sensors().disableSensor("Cmelak0");
    atmoLoops().stopAtmoLoop(kWingLoop, 0.5);
    states().Louka.cmelak = kHive;
}

void Bumblebee::onKvetPressed(int hole) {
    puff(hole);
    const TimelineMovie* clip = flight();
    // With no flight, in mid-flight or while it sucks, the press only leaves a wish for
    // leaveFlower(), unless it names the hole it last started from or waits at.
    if (!clip || clip->isPlaying() || mNadKytkou > 0) {
        if (hole != mZKytky)
            mKeKytce = hole;
        return;
    }
    sensors().disableSensor("Cmelak0");
    fly(mZKytky, hole, flightFps());
    mKeKytce = 0;
    bCekaNad = false;
}

/// The overlays of the flight it replaces are forgotten: only this one's own may show the load.
void Bumblebee::showFlight(int from, int to, double fps) {
    mBody = nullptr;
    mHead = nullptr;
    mProboscis = nullptr;
    animCmelak->show(flightName(from, to)).setFps(fps);
}

// The head is reached as the parent of its pollen overlay, so there is none until the current
// flight has placed that overlay.
TimelineMovie* Bumblebee::head() const {
    if (mHead && mHead->parent()) {
        if (auto* movie = dynamic_cast<TimelineMovie*>(mHead->parent()))
            return movie;
    }
    q3::log("The bumblebee's head is not placed yet");
    return nullptr;
}

void Bumblebee::fly(int from, int to, double fps) {
    showFlight(from, to, fps);
    wingsTo(kWingsFlying, 0.5);
    states().Louka.cmelak = to;
}

/// A flight that the bumblebee takes by itself, home or to a flower tapped meanwhile.
void Bumblebee::onCmelakLet(int from, int to) {
    fly(from, to, flightFps());
    // On arrival mZKytky becomes this same hole, so leaveFlower() sees no further wish and waits
    // there.
    mKeKytce = to;
}

/// Without a head to suck with it flies on as if there were no flower.
void Bumblebee::onNadKytkou(int hole) {
    TimelineMovie* sucking = head();
    if (!sucking)
        return;
    mNadKytkou = hole;
    sucking->gotoAndStop(kSuckingPose);
    if (TimelineMovie* clip = flight())
        clip->stop();
    wingsTo(kWingsResting, 0.5);
}

void Bumblebee::suck() {
    if (mNadKytkou <= 0)
        return;
    // No more is added from a full load on, but the flower still puffs.
    if (mNesePylu < kFullLoad) {
        mNesePylu += kFirstLoadSip;
        loadShows();
        sounds().playSoundVariation("Louka/CmelSos01v", 3);
        if (!dcSlechteni.active())
            startBreedingLoop();
    }
    puff(mNadKytkou);
}

void Bumblebee::suckMore() {
    if (mNadKytkou <= 0)
        return;
    mNesePylu += kSecondSip;
    if (mNesePylu < kFullLoad)
        loadShows();
    // Sums of 0.1 and 0.2 need not hit 0.6 exactly, so a narrow band stands for it. The next step,
    // 0.7, is already outside, which keeps the bee sucking until about 1.
    const bool firstDone = mNesePylu >= kFirstLoad - 1e-9 && mNesePylu < kFirstLoad + 0.01;
    if (!firstDone && mNesePylu < kFullLoad - 1e-9)
        return;
    if (firstDone) {
        // The type is taken now, since it is needed later at another flower, whose own type will
        // be the other half of the cross.
        mPylTyp = mHoles.lastType(mNadKytkou);
        mPylZKytky = mNadKytkou;
    }
    // mZKytky has to take the hole before mNadKytkou is cleared; at 0, further sucking labels are
    // ignored.
    mZKytky = mNadKytkou;
    mNadKytkou = 0;
    // The flight stopped in onNadKytkou() runs on from here.
    if (TimelineMovie* clip = flight())
        clip->play();
    wingsUp(0.5);
    if (TimelineMovie* sucking = head())
        sucking->play();
}

void Bumblebee::leaveFlower() {
    // Above a full load it heads home. With pollen "A" from hole 2, leaving a "B" flower in hole 5
    // crosses to "AB", and growingFrame() gives 8 for it.
    if (mNesePylu > kFullLoad) {
        const int flower = mZKytky;
        onCmelakLet(flower, kHive);
        // Both loads came from one flower, so nothing is crossed.
        if (mPylZKytky == flower)
            return;
        const std::string type = mHoles.lastType(flower);
        const std::string_view result = cross(type, mPylTyp);
        if (const int frame = growingFrame(type, result); frame > 0 && mHoles.clip(flower))
            mHoles.grow(flower, frame);
    } else if (mKeKytce > 0 && mKeKytce != mZKytky) {
        onCmelakLet(mZKytky, mKeKytce);
    } else {
        // This flag is what lets a tap on the hive call it back from a flower.
        bCekaNad = true;
        if (TimelineMovie* clip = flight())
            clip->stop();
        wingsTo(kWingsResting, 0.5);
    }
}

void Bumblebee::home() {
    mNesePylu = 0;
    // The load is shown as gone while the flight's overlays are still in place, before the clip is
    // cleared.
    loadShows();
    animCmelak->clear();
    bCekaNad = false;
    mKeKytce = 0;
    states().Louka.cmelak = kHive;
}

void Bumblebee::loadShows() {
    for (DisplayObject* overlay : {mBody.get(), mHead.get(), mProboscis.get()}) {
        if (overlay)
            overlay->setAlpha(mNesePylu);
    }
}

void Bumblebee::puff(int hole) {
    // The cut to a whole number picks the kind: a roll of 0.5 gives 1.5 and so "PylAnim1".
    const int kind = static_cast<int>(kPuffKinds * rng().next());
    scene().addAnimation(*mLayer, "PylAnim" + std::to_string(kind), kPuffs.at(hole - 1));
}

// With no music the tune fades in within 2 seconds; music listed in kGivesWay is faded out over 20
// while the tune rises just as slowly.
void Bumblebee::startBreedingLoop() {
    const std::string_view playing = music().currentMusicName();
    if (!music().currentMusic()) {
        atmoLoops().playAtmoLoop(kBreedingLoop, 1, kBreedingFadeIn);
    } else if (std::ranges::find(kGivesWay, playing) != std::end(kGivesWay)) {
        music().stopMusic(kOverMusicFade, MusicEnd::Silent);
        atmoLoops().playAtmoLoop(kBreedingLoop, 1, kOverMusicFade);
    } else {
        // Other music is left to play. No timer is set then, so the next sip that adds pollen
        // tries again.
        return;
    }
    // The timer ends the tune after 660 seconds, and while it runs suck() does not start a second
    // one.
    dcSlechteni = after(kBreedingSeconds, [this] { stopSlechteniLoop(); });
    mVessel.setHushed(Vessel::Hush::Breeding, true);
}

} // namespace q3::louka
