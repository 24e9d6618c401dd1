/*
 * Checks the scales that Screen derives from size and density, and the shape flags it keeps over
 * several resizes.
 */
#include "game/core/Screen.h"

#include <gtest/gtest.h>

namespace q3 {
namespace {

TEST(Screen, ScalesFollowSizeAndDensity) {
    const struct {
        Point size;
        double dpi, scale, scaleByDPI;
    } cases[] = {
        {{1920, 1080}, 72, 1, 1},     {{1920, 1080}, 336, 1, 1.5},    {{1920, 1080}, 600, 1, 1.8},
        {{3840, 2160}, 336, 2, 1.25}, {{2560, 1080}, 96, 4.0 / 3, 1}, {{540, 2160}, 96, 2, 1},
        {{0, 0}, 96, 0, 1},           {{0, 0}, 336, 0, 1.8},
    };
    // The scale is the larger of width / 1920 and height / 1080: 2560 by 1080 gives 4 / 3, 540 by
    // 2160 gives 2.
    for (const auto& expected : cases) {
        Screen screen("Linux");
        screen.resize(expected.size, expected.dpi);
        EXPECT_DOUBLE_EQ(screen.scale(), expected.scale);
        EXPECT_DOUBLE_EQ(screen.scaleByDPI(), expected.scaleByDPI);
    }
}

TEST(Screen, TheShapeFlagsDoNotGoBack) {
    Screen screen("Windows 10");
    for (const Point size : {Point{1024, 768}, {2560, 1080}, {1920, 1080}})
        screen.resize(size, 96);
    // The last size is exactly 1920 by 1080, yet the earlier sizes still decide both flags.
    EXPECT_FALSE(screen.fullHD());
    EXPECT_TRUE(screen.ultraWide());
    EXPECT_FALSE(screen.isMobile());
}

} // namespace
} // namespace q3
