#include "scenes/kit/GnomeDouble.h"

#include "scenes/kit/Kit.h"

namespace q3 {

namespace {

/// The frame of a placed double that shows nothing.
constexpr int kAbsent = 1;

} // namespace

GnomeDouble::GnomeDouble(ScriptedScene& scene, Gnome gnome)
    : Feature(scene), mGnome(gnome), mSlot(make<ClipSlot>()) {}

GnomeDouble::GnomeDouble(ScriptedScene& scene, std::string_view placedName, Gnome gnome)
    : GnomeDouble(scene, gnome) {
    onPlaced(placedName, [this](TimelineMovie& clip) { mPlaced = clip; });
}

TimelineMovie& GnomeDouble::standIn(std::string_view clip, const Placement& placement) {
    putGnomeAside();
    return mSlot->show(clip, placement);
}

void GnomeDouble::standIn(int frame) {
    putGnomeAside();
    mPlaced->jumpToFrame(frame);
}

void GnomeDouble::retire() {
    clear();
    gnome().setAlpha(1);
    // A transparent gnome kept taking orders: whether he still does is the scene's to say, not the double's.
    const bool enabled = gnome().enabled();
    gnome().show();
    if (mGnome == Gnome::Transparent)
        gnome().setEnabled(enabled);
}

void GnomeDouble::clear() {
    mSlot->clear();
    if (mPlaced)
        mPlaced->jumpToFrame(kAbsent);
}

void GnomeDouble::putGnomeAside() const {
    if (mGnome == Gnome::Hidden)
        return gnome().hide();
    gnome().show();
    gnome().setAlpha(0);
}

} // namespace q3
