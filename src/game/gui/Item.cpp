/*
 * Runs the movie of a bar entry: frame labels halt it, and starting a drag or letting go sets it
 * running again. The label "stop" halts it only while the entry is touched.
 */
#include "game/gui/Item.h"

#include "assets/Assets.h"
#include "engine/core/Log.h"

namespace q3 {

Item::Item(std::string_view id) : IItem(id), mMovie(assets().getTimelineObject(id).as<TimelineMovie>()) {
    if (!mMovie) {
        log("!!!!!!!!! Item's movie not found: {}", id);
        return;
    }
    mMovie->setName(id);
    mMovie->onFrameLabel.set(scope(), [this](DisplayObject&, std::string_view label) {
        if (label == "start" || (label == "stop" && isTouched()))
            mMovie->stop();
    });
    addChild(mMovie);
    addSensor("Item" + name(), {mMovie->width(), mMovie->height()});
}

Item::~Item() = default;

// Clearing the touched state first lets the movie run on past "stop" to "start".
void Item::release() {
    setTouched(false);
    play();
}

void Item::onStartDrag(const Touch& touch) {
    IItem::onStartDrag(touch);
    play();
}

void Item::dispose() {
    // The movie goes back to its pool.
    mMovie = nullptr;
    IItem::dispose();
}

void Item::play() {
    if (mMovie)
        mMovie->play();
}

} // namespace q3
