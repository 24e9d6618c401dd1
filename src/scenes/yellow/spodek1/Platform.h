#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::spodek1 {

/// The hanging platform (plosina) at the right, with the pipe (roura) above it: the gnome comes out of the
/// pipe onto it, and leaves through the pipe for the turtle. Every platform clip places the one holder
/// (`PlosinaHolder`), which carries the platform's picture and whoever stands on it.
class Platform final : public Feature {
public:
    /// Registers the holder with the timelines, so it comes before the first platform clip.
    Platform(ScriptedScene& scene, Container& middle);

    /// Into the middle layer at its place in the drawing order, showing the platform at rest.
    void addClipSlot(Container& middle);
    /// Shows the platform clip of that name in place of the one before.
    TimelineMovie& show(std::string_view clip);
    [[nodiscard]] bool shows(std::string_view clip) const { return mSlot->shows(clip); }
    [[nodiscard]] Container& holder() const { return *mHolder; }

    /// Out of the pipe: the clip of his coming out just below the tunnel's cover.
    void comeOutOfPipe(const DisplayObject& tunnelCover);
    /// He stands on the platform and uses its hotspots.
    void standOn(int waypoint);

private:
    void goToPipe();
    void enterPipe();
    void leaveThroughPipe(DisplayObject& sender);

    Container& mMiddle;
    Ref<Container> mHolder = make<Container>();
    Ref<ClipSlot> mSlot = make<ClipSlot>();
    bool mWantsIntoPipe = false;
};

} // namespace q3::spodek1
