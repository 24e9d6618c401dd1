/*
 * Runs three independent little performances by answering clip labels and touches with frame
 * jumps, playback speeds and sensor switches. The clips are looked up in the shared Clips when a
 * handler fires, because the constructor runs before the front layer has filled them. Sensors
 * change together with the frames, so a clip can be touched just in the states that have an answer
 * to it.
 */
#include "scenes/termite/skluzavka/MoundTermites.h"

#include "engine/core/Log.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include <cmath>

namespace q3::skluzavka {

namespace {

// The feeding termite's frames: 1 to 3 poke and may be touched, 4 to 6 rest.
constexpr int kFirstPoke = 1;
constexpr int kFirstRest = 4;
constexpr int kGroupSize = 3;
constexpr double kRestChance = 0.2;
constexpr std::string_view kFeeding[] = {"TermitKrmici", "HoubaKrmici"};

constexpr double kMiddleFps = 25;
constexpr double kSlowFps = 1;
constexpr double kSlowFpsSpread = 3;
constexpr double kRushFps = 120;

constexpr int kAsleep = 1;
constexpr int kTreading = 2;
constexpr int kRinging = 3;
constexpr std::string_view kTreader = "Slapaci";

int drawFrom(int first) {
    // The product is cut to an offset of 0 to 2: from 4, a draw of 0.5 gives 1.5, so frame 5. The
    // cap keeps a draw that rounds up to 3 from slipping into the next group.
    return first + std::min(static_cast<int>(rng().next() * kGroupSize), kGroupSize - 1);
}

} // namespace

MoundTermites::MoundTermites(ScriptedScene& scene, Clips& clips) : Feature(scene), mClips(clips) {
    onRelease({kFeeding[0], kFeeding[1]}, [this] {
        if (mClips.feedingTermite && mClips.feedingTermite->currentFrame() < kFirstRest)
            stopFeeding();
    });
    onLabel("Stourani", [this] {
        if (rng().next() < kRestChance)
            stopFeeding();
    });
    onLabel("Stourat", [this] { feed(); });
    onLabel({"Drobek1", "Drobek2", "Drobek3"}, [this] {
        if (TimelineMovie* mushroom = placed(mClips.fedMushroom, "HoubaKrmici"))
            mushroom->gotoAndStop(2);
    });
    onLabel("Snedla", [this] {
        if (TimelineMovie* mushroom = placed(mClips.fedMushroom, "HoubaKrmici"))
            mushroom->gotoAndStop(1);
    });

    onLabel("Brouk1", [this] { beetle("Brouk1", true); });
    onLabel("Brouk1End", [this] { beetle("Brouk1", false); });
    onLabel("Brouk2", [this] { beetle("Brouk2", true); });
    onLabel("Brouk2End", [this] { beetle("Brouk2", false); });
    // The rush lasts until the next beetle label sets the speed again, be it a new creep or the
    // normal 25.
    onRelease({"Brouk1", "Brouk2"}, [this] { setMiddleFps(kRushFps); });

    onRelease(kTreader, [this] { tread(kTreading, false); });
    onLabel("Slape", [this] {
        if (TimelineMovie* mechanism = placed(mClips.mechanism, "Mechanismus"))
            mechanism->play();
    });
    onLabel("SlapaniSpi", [this] { tread(kAsleep, true); });
    onLabel("Rolnicka", [this] { tread(kRinging, false); });
}

void MoundTermites::stopFeeding() {
    sensors().disableSensors({kFeeding[0], kFeeding[1]});
    if (TimelineMovie* termite = placed(mClips.feedingTermite, "TermitKrmici"))
        termite->gotoAndStop(drawFrom(kFirstRest));
}

void MoundTermites::feed() {
    if (TimelineMovie* termite = placed(mClips.feedingTermite, "TermitKrmici"))
        termite->gotoAndStop(drawFrom(kFirstPoke));
    // The sensors come back on even if the termite clip is missing, just as stopFeeding turns them
    // off regardless.
    sensors().enableSensors({kFeeding[0], kFeeding[1]});
}

/// While a beetle shows, the middle termite creeps at 1 to 3 frames a second.
void MoundTermites::beetle(std::string_view hotspot, bool shows) {
    // The draw is floored to a whole rate: 0.5 gives 1 + 1.5 = 2.5, so 2 frames a second.
    setMiddleFps(shows ? std::floor(kSlowFps + kSlowFpsSpread * rng().next()) : kMiddleFps);
    if (shows)
        sensors().enableSensor(hotspot);
    else
        sensors().disableSensor(hotspot);
}

void MoundTermites::setMiddleFps(double fps) {
    if (TimelineMovie* termite = placed(mClips.middleTermite, "TermitStredni"))
        termite->setFps(fps);
}

// Frame and sensor form one state: treading and ringing are entered with the sensor off, so a
// touch cannot restart them, and falling asleep turns it on again.
void MoundTermites::tread(int frame, bool touchable) {
    if (TimelineMovie* termite = placed(mClips.treadingTermite, "TermitSlapaci"))
        termite->gotoAndStop(frame);
    if (touchable)
        sensors().enableSensor(kTreader);
    else
        sensors().disableSensor(kTreader);
}

} // namespace q3::skluzavka
