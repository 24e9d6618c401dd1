#pragma once

#include <optional>

namespace q3::nadoba {

/// How loud the steam hisses by the gnome's distance from the foot of the spout.
class Hiss {
public:
    /// The least, reached 667 units away.
    static constexpr double kFloor = 0.166256023142582;

    /// Without a distance, while he is hidden, the last one counts.
    [[nodiscard]] double volume(std::optional<double> distance, bool nozzleOn);

private:
    double mNearness = kFloor;
};

} // namespace q3::nadoba
