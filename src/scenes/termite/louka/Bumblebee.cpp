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
constexpr std::string_view kGivesWay[] = {"PlanetaTermiti/Ambient", "PlanetaTermiti/HuDarkAmbient",
                                          "Jungle/HuJungle"};

bool freed() {
    return states().Brambory.cmelak > kBumblebeeTrapped;
}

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
    if (atmoLoops().isAtmoLoop(kWingLoop))
        wingsTo(kWingsFlying, fade);
    else
        atmoLoops().playAtmoLoop(kWingLoop, kWingsFlying, fade);
}

} // namespace

Bumblebee::Bumblebee(ScriptedScene& scene, Container& layer, Container& holder, Holes& holes, Vessel& vessel)
    : Feature(scene), mLayer(layer), mFlight(holder.emplaceChild<ClipSlot>()), mHoles(holes),
      mVessel(vessel) {
    onPlaced("PylTelo", [this](DisplayObject& overlay) { mBody = overlay; });
    onPlaced("PylHlava", [this](DisplayObject& overlay) { mHead = overlay; });
    onPlaced("PylSosak", [this](DisplayObject& overlay) { mProboscis = overlay; });
    onPlaced({"PylTelo", "PylHlava", "PylSosak"},
             [this](DisplayObject& overlay) { overlay.setAlpha(mLoad); });

    onRelease("Ul", [this] {
        if (gnome().enabled())
            tapHive();
    });
    onRelease("Cmelak0", [this] { tapWaiting(); });
    for (int hole = 1; hole <= kHoles; ++hole) {
        onPress("Kytka" + std::to_string(hole), [this, hole] {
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
        mAt = kWaitingSpot;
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
    onDispose([] { atmoLoops().stopAtmoLoop(kWingLoop, 0.4); });
}

void Bumblebee::stopSlechteniLoop(double seconds) {
    atmoLoops().stopAtmoLoop(kBreedingLoop, seconds);
    mBreedingTimer.replace(after(seconds + kQuietAfterStop, [] {}));
    mVessel.setHushed(Vessel::Hush::Breeding, false);
}

TimelineMovie* Bumblebee::flight() const {
    return mFlight->empty() ? nullptr : &mFlight->clip();
}

void Bumblebee::tapHive() {
    auto& record = states().Louka;
    if (!flight() && freed() && record.cmelak == kHive) {
        mFlight->show(flightName(kHive, kWaitingSpot)).setFps(kHiveFps);
        record.cmelak = kWaitingSpot;
    } else if (flight() && !flight()->isPlaying() && mHovering) {
        mFlight->show(flightName(mAt, kHive)).setFps(kHiveFps);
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
    mFlight->show(flightName(kWaitingSpot, kHive)).setFps(kHiveFps);
    sensors().disableSensor("Cmelak0");
    atmoLoops().stopAtmoLoop(kWingLoop, 0.5);
    states().Louka.cmelak = kHive;
}

void Bumblebee::onKvetPressed(int hole) {
    puff(hole);
    const TimelineMovie* clip = flight();
    if (!clip || clip->isPlaying() || mSucking > 0) {
        if (hole != mAt)
            mNext = hole;
        return;
    }
    sensors().disableSensor("Cmelak0");
    fly(mAt, hole, flightFps());
    mNext = 0;
    mHovering = false;
}

void Bumblebee::fly(int from, int to, double fps) {
    mFlight->show(flightName(from, to)).setFps(fps);
    wingsTo(kWingsFlying, 0.5);
    states().Louka.cmelak = to;
}

/// A flight that the bumblebee takes by itself, home or to a flower tapped meanwhile.
void Bumblebee::onCmelakLet(int from, int to) {
    fly(from, to, flightFps());
    mNext = to;
}

void Bumblebee::onNadKytkou(int hole) {
    mSucking = hole;
    if (mHead && mHead->parent()) {
        if (auto* head = dynamic_cast<TimelineMovie*>(mHead->parent()))
            head->gotoAndStop(kSuckingPose);
    } else {
        q3::log("The bumblebee's head is not placed yet");
    }
    if (TimelineMovie* clip = flight())
        clip->stop();
    wingsTo(kWingsResting, 0.5);
}

void Bumblebee::suck() {
    if (mSucking <= 0)
        return;
    if (mLoad < kFullLoad) {
        mLoad += kFirstLoadSip;
        loadShows();
        sounds().playSoundVariation("Louka/CmelSos01v", 3);
        if (!mBreedingTimer.active())
            startBreedingLoop();
    }
    puff(mSucking);
}

void Bumblebee::suckMore() {
    if (mSucking <= 0)
        return;
    mLoad += kSecondSip;
    if (mLoad < kFullLoad)
        loadShows();
    const bool firstDone = mLoad >= kFirstLoad - 1e-9 && mLoad < kFirstLoad + 0.01;
    if (!firstDone && mLoad < kFullLoad - 1e-9)
        return;
    if (firstDone) {
        mPollen = mHoles.lastType(mSucking);
        mPollenHole = mSucking;
    }
    mAt = mSucking;
    mSucking = 0;
    if (TimelineMovie* clip = flight())
        clip->play();
    wingsUp(0.5);
    if (mHead && mHead->parent()) {
        if (auto* head = dynamic_cast<TimelineMovie*>(mHead->parent()))
            head->play();
    }
}

void Bumblebee::leaveFlower() {
    if (mLoad > kFullLoad) {
        const int flower = mAt;
        onCmelakLet(flower, kHive);
        if (mPollenHole == flower)
            return;
        const std::string type = mHoles.lastType(flower);
        const std::string_view result = cross(type, mPollen);
        if (const int frame = growingFrame(type, result); frame > 0 && mHoles.clip(flower))
            mHoles.grow(flower, frame);
    } else if (mNext > 0 && mNext != mAt) {
        onCmelakLet(mAt, mNext);
    } else {
        mHovering = true;
        if (TimelineMovie* clip = flight())
            clip->stop();
        wingsTo(kWingsResting, 0.5);
    }
}

void Bumblebee::home() {
    mLoad = 0;
    loadShows();
    mFlight->clear();
    mHovering = false;
    mNext = 0;
    states().Louka.cmelak = kHive;
}

void Bumblebee::loadShows() {
    for (DisplayObject* overlay : {mBody.get(), mHead.get(), mProboscis.get()}) {
        if (overlay)
            overlay->setAlpha(mLoad);
    }
}

void Bumblebee::puff(int hole) {
    const int kind = static_cast<int>(kPuffKinds * rng().next());
    scene().addAnimation(*mLayer, "PylAnim" + std::to_string(kind), kPuffs.at(hole - 1));
}

void Bumblebee::startBreedingLoop() {
    const std::string& playing = music().currentMusicName();
    if (!music().currentMusic()) {
        atmoLoops().playAtmoLoop(kBreedingLoop, 1, kBreedingFadeIn);
    } else if (std::ranges::find(kGivesWay, playing) != std::end(kGivesWay)) {
        music().stopMusic(kOverMusicFade, MusicEnd::Silent);
        atmoLoops().playAtmoLoop(kBreedingLoop, 1, kOverMusicFade);
    } else {
        return;
    }
    mBreedingTimer = after(kBreedingSeconds, [this] { stopSlechteniLoop(); });
    mVessel.setHushed(Vessel::Hush::Breeding, true);
}

} // namespace q3::louka
