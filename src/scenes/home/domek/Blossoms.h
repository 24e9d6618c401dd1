#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

/// The blossoms (kvety) of the two trees. Each touch shakes the nearest down, and it grows again.
class Blossoms final : public Feature {
public:
    Blossoms(ScriptedScene& scene, Container& meadow);

    /// They all fall, and none counts.
    void kvetyPadVse();

private:
    /// A touch on the trees (stromy).
    void onTouchStromy(const Touch& touch);
    [[nodiscard]] std::size_t nearestTo(Point point) const;
    void count();

    Container& mMeadow;
    std::vector<Ref<TimelineMovie>> mClips;
};

} // namespace q3::domek
