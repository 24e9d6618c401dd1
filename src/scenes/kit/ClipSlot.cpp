#include "scenes/kit/ClipSlot.h"

#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"

namespace q3 {

TimelineMovie& ClipSlot::show(std::string_view name, const Placement& placement) {
    showAny(name, placement);
    return clip();
}

TimelineObject& ClipSlot::showAny(std::string_view name, const Placement& placement) {
    // The name may be the very label or clip name that clearing frees.
    const std::string id(name);
    clear();
    const auto timeline = assets().getTimelineObject(id);
    timeline->setName(id);
    placement.applyTo(*timeline);
    addChildAt(timeline, 0);
    if (const auto movie = timeline.as<TimelineMovie>())
        sendLabelsToScene(*movie);
    return *timeline;
}

TimelineMovie& ClipSlot::clip() const {
    return innerClip(*this);
}

void sendLabelsToScene(TimelineMovie& movie) {
    Scene& scene = *global().currentScene();
    movie.onFrameLabel.set(scene.scope(), [&scene](DisplayObject& sender, std::string_view label) {
        scene.onAnimLabel(&sender, label);
    });
}

TimelineMovie& innerClip(const Container& stateClip) {
    return *stateClip.childAt(0).cast<TimelineMovie>();
}

} // namespace q3
