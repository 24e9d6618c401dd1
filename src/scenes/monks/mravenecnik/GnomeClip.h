#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::mravenecnik {

/// The scene's own clip of the gnome ("Skritek"), a state clip that shows him pointing, blowing the wake-up
/// call, carrying the pumpkin or wearing the basket. Its first frame shows nothing; while another shows him,
/// the walking gnome is hidden or fully transparent.
class GnomeClip final : public Feature {
public:
    explicit GnomeClip(ScriptedScene& scene);

    /// 0 until the layer has placed it.
    [[nodiscard]] int frame() const;
    [[nodiscard]] bool at(int frame) const { return this->frame() == frame; }
    [[nodiscard]] bool at(std::initializer_list<int> frames) const;
    [[nodiscard]] bool visible() const;
    void show(int frame) const;
    /// Hides the walking gnome and shows this frame in his place.
    void standIn(int frame) const;
    /// Shows this frame over the walking gnome, who stands on his waypoint fully transparent and takes
    /// orders.
    void over(int frame) const;
    /// Back to the empty frame.
    void clear() const;

private:
    Ref<TimelineMovie> mClip;
};

} // namespace q3::mravenecnik
