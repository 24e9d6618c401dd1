/*
 * Answers a touch by fading the last chime, starting another and replaying the swing; the hotspot
 * then rests a second, so quick taps don't pile up.
 */
#include "scenes/monks/zahrady/Chimes.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"

namespace q3::zahrady {

namespace {

constexpr std::string_view kHotspot = "Bambusohra";
constexpr double kFadeOut = 0.5;
constexpr double kRest = 1;

} // namespace

Chimes::Chimes(ScriptedScene& scene) : Feature(scene) {
    onPlaced(kHotspot, [this](TimelineMovie& clip) { mClip = clip; });
    onRelease(kHotspot, [this] { ring(); });
    onLabel("BambusEnd", [this] { mClip->jumpToFrame(1); });
    onDispose([this] {
        if (mChannel)
            mChannel->stop();
    });
}

void Chimes::ring() {
    // There is no channel before the first touch; later the old sound fades for half a second
    // under the new one.
    if (mChannel)
        mChannel->fadeOutAndStop(kFadeOut);
    mChannel = sounds().playSoundVariation("Zahrady/Bambus01v", 2);
    mClip->jumpToFrame(2, TimelineMovie::Jump::Forced);
    sensors().disableSensor(kHotspot);
    after(kRest, [] { sensors().enableSensor(kHotspot); });
}

} // namespace q3::zahrady
