#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/Hold.h"

#include <optional>

namespace q3 {
class TimelineMovie;
}

namespace q3::termiti {

/// The ladder (zebrik) between the two paths. Pulled down by its flap it opens the other path, and after a
/// while it rises by itself, once the gnome is neither on it nor on his way to it.
class Ladder final : public Feature {
public:
    explicit Ladder(ScriptedScene& scene);

    /// The ladder and its hotspot, on top of the mound's layer.
    void build(Container& mound);

private:
    void pull(const Touch& touch);
    void letGo();
    void down(DisplayObject& clip);
    void onZebrikUp();
    void up();
    void playFlap() const;
    /// Switches the path that he does not stand on.
    static void setOtherPath(bool enabled);

    Ref<TimelineMovie> animZebrik;
    Ref<TimelineMovie> animZebrikKlap;
    std::optional<Hold> mHold;
    std::optional<double> mLastY;
    TaskHandle dcZebrik;
};

} // namespace q3::termiti
