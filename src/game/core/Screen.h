#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace q3 {

/// What follows from the size and density of the screen.
class Screen {
public:
    explicit Screen(std::string_view operatingSystem);

    /// The first size decides `fullHD` for good.
    void resize(Point stageSize, double dpi);

    /// The scale at which the design space covers the stage.
    [[nodiscard]] double scale() const { return mScale; }
    /// How much the interface is enlarged on a dense screen: 1 to 1.8.
    [[nodiscard]] double scaleByDPI() const { return mScaleByDPI; }
    /// The same from 0 to 1.
    [[nodiscard]] double scaleByDPIinPercent() const;
    /// The stage was at least 1.6 times as wide as high at start-up.
    [[nodiscard]] bool fullHD() const { return mFullHD.value_or(true); }
    /// The stage has at some time been more than twice as wide as high.
    [[nodiscard]] bool ultraWide() const { return mUltraWide; }
    /// Every system but Windows counts as mobile.
    [[nodiscard]] bool isMobile() const { return mMobile; }

private:
    double mScale = 1;
    double mScaleByDPI = 1;
    std::optional<bool> mFullHD;
    bool mUltraWide = false;
    bool mMobile;
};

} // namespace q3
