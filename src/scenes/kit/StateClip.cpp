/*
 * Changes a clip's frame and then puts the hotspot back on top, as its child.
 */
#include "scenes/kit/StateClip.h"

#include "assets/timeline/TimelineMovie.h"

namespace q3 {

StateClip::StateClip(TimelineMovie& clip, ISensor& hotspot) : mClip(clip), mHotspot(hotspot) {
    // Or no touch would reach the hotspot.
    mClip->setTouchable(true);
    keepHotspot();
}

void StateClip::stopAt(int frame) {
    // The frame changes first: a hotspot added earlier would go with the old frame's children.
    mClip->gotoAndStop(frame);
    keepHotspot();
}

void StateClip::playFrom(int frame) {
    mClip->gotoAndPlay(frame);
    keepHotspot();
}

void StateClip::keepHotspot() const {
    mClip->addChild(mHotspot);
}

} // namespace q3
