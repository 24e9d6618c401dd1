#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3 {

/// A clip that stands in for the gnome while he does what his own poses cannot show: carrying, riding,
/// climbing, sitting. While it acts he is out of sight.
///
/// The double either shows clips in a slot of its own, which the scene puts into a layer, or is a state clip
/// that a timeline places, whose first frame shows nothing and each other frame one part he plays.
class GnomeDouble final : public Feature {
public:
    enum class Gnome {
        Hidden,
        /// Drawn transparent, but on his waypoint and taking orders.
        Transparent,
    };

    /// A double with a slot of its own.
    explicit GnomeDouble(ScriptedScene& scene, Gnome gnome = Gnome::Hidden);
    /// A double that a timeline places under that name; add it before the timeline is built.
    GnomeDouble(ScriptedScene& scene, std::string_view placedName, Gnome gnome = Gnome::Hidden);

    /// The scene puts it into a layer, or moves it between layers.
    [[nodiscard]] const Ref<ClipSlot>& slot() const { return mSlot; }

    /// Shows that clip in his place.
    TimelineMovie& standIn(std::string_view clip, const Placement& placement = {});
    /// Shows that frame of the placed double in his place.
    void standIn(int frame);
    /// Takes the clip away and shows him, as he stands. A hidden gnome takes orders again; a transparent one
    /// keeps whether he takes them.
    void retire();
    /// Takes the clip away and leaves him as he is: for a double that plays on after he has taken over.
    void clear();

private:
    void putGnomeAside() const;

    Gnome mGnome;
    Ref<ClipSlot> mSlot;
    Ref<TimelineMovie> mPlaced;
};

} // namespace q3
