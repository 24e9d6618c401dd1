/*
 * Keeps a spirit in a slot outside the layers and shows it through an afterglow trail that stands
 * in the layer. Both ways of showing first remove the old pair, then fill the slot and let wrap
 * build the trail around the new spirit.
 */
#include "scenes/kit/SpiritTrail.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/display/Discard.h"

namespace q3 {

SpiritTrail::SpiritTrail(ScriptedScene& scene) : Feature(scene) {
    onDispose([this] { remove(); });
}

TimelineMovie& SpiritTrail::show(Container& layer, std::string_view timeline, const SpiritLook& look) {
    const std::string name(timeline); // It may belong to the spirit that is about to go.
    remove();
    TimelineMovie& movie = mSlot->show(name);
    if (look.fps > 0)
        movie.setFps(look.fps);
    wrap(layer, movie, look);
    return movie;
}

void SpiritTrail::show(Container& layer, const Ref<DisplayObject>& spirit, const SpiritLook& look) {
    remove();
    mSlot->addChild(spirit);
    wrap(layer, spirit, look);
}

// Expects the old trail to be gone already, because mTrail is overwritten here without being
// discarded.
void SpiritTrail::wrap(Container& layer, const Ref<DisplayObject>& spirit, const SpiritLook& look) {
    look.spirit.applyTo(*spirit);
    if (look.glow == Glow::Add) {
        mTrail = layer.emplaceChild<DuchAnim6>(spirit);
        mTrail->setBlendMode(BlendMode::Add);
    } else {
        mTrail = layer.emplaceChild<DuchAnim3>(spirit);
        mTrail->setBlendMode(BlendMode::Screen);
    }
    look.trail.applyTo(*mTrail);
    mTrail->upScale = look.upScale;
    mTrail->setTouchable(false);
}

void SpiritTrail::fadeOut(double seconds) {
    if (!mTrail)
        return;
    // A tween still running on the trail could otherwise work against the fade.
    mTrail->removeTweens();
    animate(*mTrail, seconds).alpha(0).ease(Ease::In).then([this] { remove(); });
}

void SpiritTrail::removeSpirit() {
    // The trail must let go of the spirit before the slot is cleared, or it would hold on to a
    // disposed object.
    if (mTrail)
        mTrail->forgetObject();
    mSlot->clear();
}

void SpiritTrail::remove() {
    removeSpirit();
    discard(mTrail);
}

} // namespace q3
