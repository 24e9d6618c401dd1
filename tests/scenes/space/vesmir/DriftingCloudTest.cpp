/*
 * Steps a DriftingCloud at sixty frames a second and reads the result from the image it drives.
 * The fixture owns both, and each call of pass() goes on from where the last one stopped, so the
 * times in a test add up. Besides the course of a round, the tests check that rounds allocate no
 * memory and that a round without length can't trap step().
 */
#include "scenes/space/vesmir/DriftingCloud.h"

#include "engine/render/Texture.h"
#include "probe/AllocationCounter.h"
#include "support/EngineTest.h"

#include <cmath>

namespace q3::vesmir {

namespace {

constexpr double kFrame = 1.0 / 60;
// A round takes 1 + 2 + 1 = 4 seconds, and the fixture puts a pause of 0.5 before the first.
constexpr PlanetSprite::Cloud kCloud{.image = "Mrak",
                                     .at = {0, 0},
                                     .speed = 10,
                                     .fadeInSeconds = 1,
                                     .staySeconds = 2,
                                     .fadeOutSeconds = 1,
                                     .restartX = -50,
                                     .restartY = PlanetSprite::Cloud::Heights{100, 0}};

class DriftingCloudTest : public EngineTest {
protected:
    /// Steps the cloud frame by frame for so many seconds.
    void pass(double seconds) {
        // Rounding keeps the count whole where the division lands just under it; a cast alone
        // could lose a frame.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame)
            mCloud.step(kFrame);
    }

    // One DXT1 block covers 4 by 4 pixels in 8 bytes. The image must be declared before the cloud,
    // whose initializer uses it.
    Ref<Image> mImage = make<Image>(Texture::fromDxt({DxtFormat::Dxt1, {4, 4}, Bytes(8)}));
    DriftingCloud mCloud{mImage, kCloud, 0.5};
};

TEST_F(DriftingCloudTest, PausesFadesInStaysFadesOutAndStartsAgainFromTheLeft) {
    pass(0.5);
    EXPECT_NEAR(mImage->alpha(), 0, 1e-9);
    // The cloud drifts during the pause too: 0.5 seconds at speed 10 is 5.
    EXPECT_NEAR(mImage->x(), 5, 1e-9);
    pass(0.5);
    EXPECT_NEAR(mImage->alpha(), 0.5, 1e-9);
    pass(1.5);
    EXPECT_NEAR(mImage->alpha(), 1, 1e-9);
    pass(0.9);
    EXPECT_NEAR(mImage->alpha(), 1, 1e-9);
    // This reaches 4.0 seconds, halfway through the fade-out that runs from 3.5 to 4.5.
    pass(0.6);
    EXPECT_NEAR(mImage->alpha(), 0.5, 1e-9);
    pass(0.5);
    EXPECT_NEAR(mImage->alpha(), 0, 1e-9);
    // Without the restart x would be 45 by now. The tolerance of 1 allows for a few frames of
    // drift, at 10 / 60 each, since the restart.
    EXPECT_NEAR(mImage->x(), -50, 1);
    EXPECT_EQ(mImage->y(), 100);
}

TEST_F(DriftingCloudTest, ItsRoundsAllocateNothing) {
    pass(1);
    // The counter starts after the first second, so whatever the first steps set up isn't counted.
    // The sixty seconds hold more than a dozen rounds.
    const AllocationCounter rounds;
    pass(60);
    EXPECT_EQ(rounds.count(), 0);
}

TEST_F(DriftingCloudTest, ARoundOfNoTimeAtAllGoesOnOneRoundAStep) {
    constexpr PlanetSprite::Cloud kFlicker{.image = "Mrak",
                                           .at = {0, 0},
                                           .speed = 0,
                                           .fadeInSeconds = 0,
                                           .staySeconds = 0,
                                           .fadeOutSeconds = 0,
                                           .restartX = 0,
                                           .restartY = {}};
    DriftingCloud flicker(mImage, kFlicker, 0);
    // Getting back from this call is the main check: a step that went on through rounds until its
    // time was used up would never end here.
    flicker.step(kFrame);
    EXPECT_EQ(mImage->x(), 0);
}

} // namespace
} // namespace q3::vesmir
