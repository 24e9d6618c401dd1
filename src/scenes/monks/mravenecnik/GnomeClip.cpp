/*
 * Switches the scene's gnome clip between frames and takes the walking gnome out of sight when the
 * clip is to stand for him. The clip's reference arrives when it is placed; until then frame gives
 * 0 and show just logs.
 */
#include "scenes/monks/mravenecnik/GnomeClip.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Layout.h"

#include <algorithm>

namespace q3::mravenecnik {

GnomeClip::GnomeClip(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Skritek", [this](TimelineMovie& clip) { mClip = clip; });
}

int GnomeClip::frame() const {
    return mClip ? mClip->currentFrame() : 0;
}

bool GnomeClip::at(std::initializer_list<int> frames) const {
    return std::ranges::find(frames, frame()) != frames.end();
}

bool GnomeClip::visible() const {
    return mClip && frame() != double_frame::kNone;
}

void GnomeClip::show(int frame) const {
    if (!mClip) {
        log("the gnome's clip is not placed");
        return;
    }
    mClip->jumpToFrame(frame);
}

void GnomeClip::standIn(int frame) const {
    gnome().hide();
    show(frame);
}

void GnomeClip::over(int frame) const {
    gnome().show();
    gnome().setAlpha(0);
    show(frame);
}

// The walking gnome stays hidden or transparent; bringing him back is left to the caller.
void GnomeClip::clear() const {
    show(double_frame::kNone);
}

} // namespace q3::mravenecnik
