/*
 * Fills a slot with one named timeline at a time and routes the frame labels of movies to the
 * current scene. Showing empties the slot, then builds, names and places the new timeline as child
 * 0, which is where `innerClip` looks it up again.
 */
#include "scenes/kit/ClipSlot.h"

#include "assets/Assets.h"
#include "assets/animation/ClipAnim.h"
#include "assets/timeline/TimelineMovie.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"

namespace q3 {

namespace {

void sendToScene(LabelCallback& labels) {
    labels.forwardTo(global().sceneLabels());
}

} // namespace

TimelineMovie& ClipSlot::show(std::string_view name, const Placement& placement) {
    showAny(name, placement);
    // `clip` casts child 0 to a movie, so `show` needs a name that stands for one; `showAny` does
    // not.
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
    // The cast is empty for a timeline that is not a movie, which is then shown without any label
    // connection.
    if (const auto movie = timeline.as<TimelineMovie>())
        sendLabelsToScene(*movie);
    return *timeline;
}

TimelineMovie& ClipSlot::clip() const {
    return innerClip(*this);
}

void sendLabelsToScene(TimelineMovie& movie) {
    sendToScene(movie.onFrameLabel);
}

void sendLabelsToScene(ClipAnim& anim) {
    sendToScene(anim.onFrameLabel);
}

TimelineMovie& addMovie(Container& layer, std::string_view name, Point position) {
    const auto movie = global().currentScene()->addAnimation(layer, name, position).cast<TimelineMovie>();
    sendLabelsToScene(*movie);
    return *movie;
}

TimelineMovie& innerClip(const Container& stateClip) {
    return *stateClip.childAt(0).cast<TimelineMovie>();
}

} // namespace q3
