/*
 * Runs the pumpkin as one clip whose frame is its state, with the same number saved in the game's
 * state. Water from the organ reaches it through the VodaDyne label, and a long stream makes it
 * grow. A tap shakes it or, once it is grown and wanted, sends the gnome to it; his arrival starts
 * the ride, whose labels end in the change to the lake. A tap or growth switches the hotspot off,
 * and the clip's labels switch it on again.
 */
#include "scenes/monks/zahrady/Pumpkin.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/MusicChain.h"
#include "scenes/monks/zahrady/Garden.h"
#include "scenes/monks/zahrady/Layout.h"
#include "scenes/monks/zahrady/Organ.h"
#include "state/States.h"

#include <cmath>

namespace q3::zahrady {

namespace {

constexpr std::string_view kPumpkin = "Dyne";
constexpr int kSeedlingShaken = 2;
constexpr int kGrownShaken = 5;
constexpr int kEmptyShaken = 8;
// Matches the long wet frame that Organ::pour sets on this water clip.
constexpr int kLongStream = 3;
constexpr int kNoStream = 1;

constexpr double kRideShotX = 1.0 / 92;
constexpr double kRideShotY = -1;
constexpr double kRideShotZoom = 0.5;

/// On the loop the ride's music comes in on the next bar; otherwise after a slow fade.
constexpr double kBarMs = 3000;
constexpr double kOnTheBarOut = 0.5;
constexpr double kOnTheBarIn = 0.4;
constexpr double kSlowOut = 6;
constexpr double kAtmosphereDuringRide = 0.5;
constexpr double kRideMusicAfter = 4.4;

constexpr double kToTheLake = 1;
constexpr double kAtmosphereOut = 1.5;

// The kinds of walk during which an ordinary order would be lost; tapped then forces its order
// instead.
bool ignoresOrders() {
    using enum WalkType;
    const WalkType now = gnome().walkType();
    return now == Climbing || now == Turning || now == NoAction || now == None || now == Walking34;
}

} // namespace

Pumpkin::Pumpkin(ScriptedScene& scene, Garden& garden, Organ& organ)
    : Feature(scene), mGarden(garden), mOrgan(organ) {
    onPlaced(kPumpkin, [this](TimelineMovie& clip) { mClip = clip; });
    onRelease(kPumpkin, [this] { tapped(); });
    onLabel("DyneEn", [] { sensors().enableSensor(kPumpkin); });
    onLabel("Dyne1", [this] { mClip->prevFrame(); });
    onLabel("VodaDyne", [this](TimelineMovie& inner) {
        TimelineMovie& water = *Ref(inner.parent()).cast<TimelineMovie>();
        // The label comes for short streams too, so the frame decides. A pumpkin already growing
        // or further on is left as it is.
        if (water.currentFrame() == kLongStream && mClip->currentFrame() < kGrowing) {
            sensors().disableSensor(kPumpkin);
            mClip->jumpToFrame(kGrowing);
            mGarden.startButterfly(1);
            // Saved as grown at the start of the growth, so leaving before it ends still finds it
            // grown on return.
            states().Zahrady.dyne = kGrown;
        }
        // Done after the test above, which needs the old frame.
        water.jumpToFrame(kNoStream);
    });
    onLabel("Dyne3", [this] {
        mClip->nextFrame();
        sensors().enableSensor(kPumpkin);
        camera().setZoomEnabled(true);
    });
    onAction(kPumpkin, [this] { ride(); });
    onLabel("Kroky", [] { gnome().playSoundKroky(); });
    onLabel("Otoc", [this] { offLikeABoat(); });
}

// The saved value is itself a frame of the clip. A seedling needs no jump.
void Pumpkin::resume() const {
    if (states().Zahrady.dyne > kSeedling)
        mClip->jumpToFrame(states().Zahrady.dyne);
}

void Pumpkin::settleBeforeLeaving() const {
    if (!mOrgan.playing())
        return;
    auto& record = states().Zahrady;
    // Asked before pumpoval is cleared, because the organ's answer depends on it.
    if (record.dyne == kSeedling && mOrgan.wouldWaterThePumpkin())
        record.dyne = kGrown;
    record.pumpoval = false;
}

// The hotspot goes off first, so a second tap cannot cut into the shaking or repeat the order.
void Pumpkin::tapped() {
    sensors().disableSensor(kPumpkin);
    switch (mClip->currentFrame()) {
    case kSeedling:
    case kSeedlingShaken: return mClip->jumpToFrame(kSeedlingShaken, TimelineMovie::Jump::Forced);
    // Only a grown pumpkin goes on below; a seedling or an empty bed is merely shaken.
    case kGrown:
    case kGrownShaken: break;
    default: return mClip->jumpToFrame(kEmptyShaken, TimelineMovie::Jump::Forced);
    }
    if (!states().Zahrady.chceDyni) {
        mClip->jumpToFrame(kGrownShaken, TimelineMovie::Jump::Forced);
        return gnome().nevi();
    }
    camera().setZoomEnabled(false);
    // The zoom grows with the screen factor: 0.5 at a factor of 0, 1 at a factor of 1.
    camera().focusTo(
        {kRideShotX, kRideShotY, kRideShotZoom + kRideShotZoom * global().screen().scaleByDPIinPercent()});
    camera().setFocusAC2(2, 3);
    // Already in place, he needs no walk, and the action that starts the ride is called directly.
    if (gnome().positionId() == kPumpkinSpot) {
        gnome().setEnabled(false);
        return act(kPumpkin);
    }
    mClip->jumpToFrame(kGrownShaken, TimelineMovie::Jump::Forced);
    // He ignores the order while he climbs, turns or walks obliquely: then he is stopped and sent there, so
    // that he is never held without an order to carry out.
    if (ignoresOrders()) {
        gnome().stopWalk();
        gnome().onSensorPressed(kPumpkinSpot, Order::Forced);
        gnome().addOnWPAction(kPumpkinSpot, kPumpkin);
    } else {
        gnome().walkToAndDo(kPumpkinSpot, kPumpkin);
    }
    // He is held only after the order has been given, so no other tap can divert him on the way.
    gnome().setEnabled(false);
}

// Runs as the kPumpkin action, either directly from tapped or on arrival. Any earlier music switch
// still pending is cancelled before a new one is set.
void Pumpkin::ride() {
    mRideMusic.cancel();
    switchToRideMusic();
    gnome().hide();
    mClip->jumpToFrame(kRide, TimelineMovie::Jump::Forced);
    sensors().disableSensor(kPumpkin);
}

void Pumpkin::switchToRideMusic() {
    if (music().currentMusicName() == monks::kLoop) {
        // What is left of the current bar: at 7000 ms, 3000 - 1000 = 2000 ms to wait.
        const double toBar = kBarMs - std::fmod(music().currentMusic()->position(), kBarMs);
        mRideMusic = afterMs(toBar, [] {
            music().stopMusic(kOnTheBarOut);
            music().playMusic(kRideMusic, kOnTheBarIn);
        });
        return;
    }
    music().stopMusic(kSlowOut);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereDuringRide, kSlowOut);
    // The ride's music enters 4.4 s into the six-second fade, so the two overlap for about 1.6 s.
    mRideMusic = after(kRideMusicAfter, [] { music().playMusic(kRideMusic); });
}

void Pumpkin::offLikeABoat() {
    gnome().stopSoundKroky();
    global().zatmeni(Fade::ToBlack, kToTheLake, "Jezero", "Odjezd");
    atmoLoops().stopAtmoLoop(kAtmosphere, kAtmosphereOut);
    // The lake reads its arrival from these flags, while kGone keeps the pumpkin out of its bed on
    // a return here.
    states().Jezero.dyne = true;
    states().Jezero.plul = true;
    states().Zahrady.dyne = kGone;
}

} // namespace q3::zahrady
