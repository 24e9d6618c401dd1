#include "MesicekSteps.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "scenes/space/mesicek/star/Arms.h"
#include "scenes/space/mesicek/star/DuchHvezdice.h"
#include "support/GameTest.h"

namespace q3::mesicek {

namespace {

class StarRoom : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    StarRoom() : GameTest({.size = GetParam()}) {}
};

} // namespace

// The newcomer, at 1280 x 720, could not pan the star's top arm into view. The hotspot by which a finger
// turns the arms holds the star with four cells on an arm, however it bobs, and it lies whole on the screen.
TEST_P(StarRoom, TheArmsAndTheirTurnLieOnTheScreen) {
    player.set("Mesicek.slyselDucha=true");
    resumeAt("Mesicek", 7);
    player.waitForFade();
    callStar(player);
    tapStarAt(player, 1);
    tapStarAt(player, 0);
    player.wait(2);
    ASSERT_EQ(star(player).ramena().rules().count(0), 4);

    const PixelSize stage = GetParam();
    const Rect handle = player.object("HvezdiceRamena").bounds(&engine().stage());
    EXPECT_GE(handle.x, 0);
    EXPECT_GE(handle.y, 0);
    EXPECT_LE(handle.right(), stage.width);
    EXPECT_LE(handle.bottom(), stage.height);
}

INSTANTIATE_TEST_SUITE_P(, StarRoom,
                         testing::Values(PixelSize{1920, 1080}, PixelSize{1440, 1080}, PixelSize{2520, 1080},
                                         PixelSize{1280, 720}),
                         [](const auto& row) {
                             return std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
                         });

} // namespace q3::mesicek
