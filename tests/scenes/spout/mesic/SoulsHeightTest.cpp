#include "scenes/spout/mesic/Layout.h"

#include <gtest/gtest.h>

namespace q3::mesic {

// The camera looks up at the souls from the top edge or above it, on every stage from 4:3 to 21:9.
TEST(SoulsHeight, LooksUpAtTheSoulsOnEveryStage) {
    struct Case {
        double aspectRatio;
        double height;
    };
    const Case cases[] = {
        {4.0 / 3, 1.3},
        {1.6, 1.65},
        {16.0 / 9, 1.3 + 2 * (1.775 - 16.0 / 9)},
        {2520.0 / 1080, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(soulsHeight(c.aspectRatio), c.height, 1e-9) << c.aspectRatio;
}

} // namespace q3::mesic
