#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

#include <vector>

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::totemy {

/// Steam puffs (pufy) from the vents of the ground, one now and then at random, heard as loud as the gnome
/// is near.
class Puffs final : public Feature {
public:
    explicit Puffs(ScriptedScene& scene);

    /// The puffs of that layer, 0 to 4; each stays still until its turn.
    void addTo(int layer, Container& target);
    /// The first is due a little after he has come in.
    void start();

private:
    void addPuf(Container& target, std::string_view type, Point at, double deg, double alpha);
    void startPuf();

    std::vector<Ref<TimelineMovie>> mPuffs;
    Countdown dcPuf{[this] { startPuf(); }};
};

} // namespace q3::totemy
