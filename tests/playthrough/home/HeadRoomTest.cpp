#include "HoubarSteps.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace q3::houbar {

namespace {

/// A head comes out once it is pulled further than this, in units of the scene.
constexpr double kPullLength = 200;
constexpr int kHeads = 10;

class HeadRoom : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    HeadRoom() : GameTest({.size = GetParam()}) {}
};

} // namespace

// The newcomer ran out of screen pulling the topmost heads up. From the middle of each head's hotspot there
// is room on the screen for a pull long enough to bring it out.
TEST_P(HeadRoom, EachHeadHasRoomAboveItForAWholePull) {
    player.goTo("Houbar", "Mustek");
    player.waitForArrival(1);
    player.walkTo(10);
    callSpirits(player);
    player.wait(2);
    const double pull = (kPullLength + 1) * player.scene().scaleX();
    for (int head = 0; head < kHeads; ++head) {
        const Rect hotspot = player.object(fmt::format("Duch{}", head)).bounds(&engine().stage());
        EXPECT_GE(hotspot.center().y - pull, 0) << "Duch" << head;
    }
}

INSTANTIATE_TEST_SUITE_P(, HeadRoom,
                         testing::Values(PixelSize{1920, 1080}, PixelSize{1440, 1080}, PixelSize{2520, 1080},
                                         PixelSize{1280, 720}),
                         [](const auto& row) {
                             return std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
                         });

} // namespace q3::houbar
