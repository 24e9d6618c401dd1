#pragma once

#include <optional>

namespace q3::vesmir {

/// Moves the chart behind the tablet's screen: after a finger while it is dragged, else after the vessel.
/// The chart's y runs from minus `kRange`, with its bottom in view, to 0.
class ChartScroll {
public:
    static constexpr double kRange = 1460;

    void grab(double chartY);
    /// From where it was grabbed.
    void drag(double offset) { mDragOffset = offset; }
    [[nodiscard]] bool held() const { return mGrabbedAt.has_value(); }
    void letGo() { mGrabbedAt.reset(); }
    /// Lets go, and the vessel (ufo) draws the chart back only slowly.
    void scrollToUfo();
    /// Keeps up with a vessel on a fixed route.
    void hurry();

    /// The chart's y one frame later.
    [[nodiscard]] double step(double chartY, double vesselY);

private:
    std::optional<double> mGrabbedAt;
    double mDragOffset = 0;
    double mSpeed = 1;
    double mSmoothedSpeed = 1;
};

} // namespace q3::vesmir
