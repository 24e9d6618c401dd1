#pragma once

#include "scenes/kit/Feature.h"

#include <array>
#include <vector>

namespace q3 {
class TimelineMovie;
}

namespace q3::zahrady {

/// What lives in the gardens besides the puzzles: lettuces that shake when touched, butterflies that take
/// off as the gnome passes, swaying trees, drifting clouds, and the dragon's head once it has fallen here.
class Garden final : public Feature {
public:
    static constexpr int kLettuces = 13;
    static constexpr int kButterflies = 3;

    explicit Garden(ScriptedScene& scene);

    /// A perched butterfly (1 to 3) takes off; one in the air flies on.
    void startButterfly(int butterfly) const;
    /// On entry, each with its own chance, from a random place in its flight.
    void scatterButterflies() const;

private:
    struct Tree {
        Ref<DisplayObject> object;
        double phase = 0;
    };

    void shake(int lettuce);
    void swayTrees();

    std::array<Ref<TimelineMovie>, kLettuces> mLettuces;
    std::array<Ref<TimelineMovie>, kButterflies> mButterflies;
    std::vector<Tree> mTrees;
};

} // namespace q3::zahrady
