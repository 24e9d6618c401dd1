/*
 * Shows a window whose movie resumes by section, not by frame. The constructor hides the link
 * images, moves the movie up into their room and leaves the window hidden and stopped.
 */
#include "game/gui/menu/Credits.h"

#include "assets/Assets.h"
#include "engine/display/Image.h"

namespace q3 {

namespace {

/// The movie takes the room of the links, which are never offered.
constexpr double kLinksHeight = 100;

// Frames 30 to 222 lead to 169, and 223 to 465 to 418. Anything outside starts again at 1.
int sectionAfter(int frame) {
    if (frame < 30 || frame > 465)
        return 1;
    return frame < 223 ? 169 : 418;
}

} // namespace

Credits::Credits() {
    const Ref<TimelineObject> window = assets().getTimelineObject("TitulkyMobile", Touchable::Yes);
    addChild(window);
    for (const Ref<DisplayObject>& link : window->childAt(0).cast<Container>()->children()) {
        if (link.as<Image>())
            link->setVisible(false);
    }
    mMovie = window->childAt(1).cast<TimelineMovie>();
    mMovie->setY(mMovie->y() - kLinksHeight);
    hide();
}

void Credits::show() {
    setVisible(true);
    mMovie->gotoAndPlay(sectionAfter(mMovie->currentFrame()));
}

void Credits::hide() {
    setVisible(false);
    mMovie->stop();
}

void Credits::resume() {
    if (visible())
        mMovie->playAll();
}

void Credits::pause() {
    if (visible())
        mMovie->stopAll();
}

} // namespace q3
