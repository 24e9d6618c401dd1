/*
 * Drives the game by single key presses through a headless window and checks the camera, the quit
 * question, the window's state and the sound. The tests load or unload a scene as they need, press
 * keys or post window notices, let frames pass and then read the engine's state. Within a test the
 * steps build on each other, so their order matters.
 */
#include "AppTest.h"
#include "engine/audio/Mixer.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/gui/menu/Menu.h"

namespace q3 {
namespace {

class KeysTest : public AppTest {
protected:
    HeadlessWindow& window = player.game().window();
};

TEST_F(KeysTest, SteerTheCameraWhileThePlayerHasIt) {
    enter("Domek");
    const CameraSpring& spring = yard().camera().spring;
    // Each key acts on the zoom that the one before it left: Space turns 0.5 on and later off
    // again, Up at 0.5 stays there, and Down takes 0.05 off, to 0.45.
    const std::pair<Key, double> zooms[] = {{Key::Space, 0.5}, {Key::Up, 0.5},     {Key::Down, 0.45},
                                            {Key::Space, 0},   {Key::PageUp, 0.4}, {Key::PageDown, 0}};
    for (const auto& [key, zoom] : zooms) {
        player.key(key);
        EXPECT_DOUBLE_EQ(spring.focusZoom, zoom);
    }
    player.key(Key::Left);
    EXPECT_EQ(spring.focusX, 960);
    player.key(Key::Right);
    EXPECT_EQ(spring.focusX, -960);

    yard().camera().setZoomEnabled(false);
    player.key(Key::Left);
    EXPECT_EQ(spring.focusX, -960);
    player.key(Key::F);
    EXPECT_EQ(window.displayState(), DisplayState::Normal);
}

TEST_F(KeysTest, QuittingAsksFadesTheSoundAndEndsHalfASecondLater) {
    enter("Domek");
    global().music().playMusic("Domek/Hudba");
    global().atmoLoops().playAtmoLoop("Domek/Atmo");
    player.key(Key::Zero);
    EXPECT_EQ(window.question()->title, "Do you want to quit the game?");
    window.answer(Answer::No);
    player.wait(1);
    EXPECT_TRUE(global().atmoLoops().isAtmoLoop("Domek/Atmo"));

    player.key(Key::Back);
    window.answer(Answer::Yes);
    // Still short of the 30 frames in half a second: 26 pass here and about 3 more below. A second
    // Back in that time must not ask again.
    player.waitFrames(26);
    player.key(Key::Back);
    EXPECT_FALSE(window.question());
    EXPECT_TRUE(global().guiMenu()->isOpen());
    EXPECT_NEAR(framesUntil([] { return engine().quitting(); }), 3, 1);
    EXPECT_EQ(global().music().currentMusic()->volume(), 0);
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Domek/Atmo"));
}

TEST_F(KeysTest, WithoutASceneOnlyTheBackKeyAsks) {
    global().unloadScene();
    player.key(Key::Zero);
    player.key(Key::F);
    EXPECT_FALSE(window.question());
    EXPECT_EQ(window.displayState(), DisplayState::FullScreen);
    player.key(Key::Back);
    EXPECT_TRUE(window.question());
}

TEST_F(KeysTest, TheBackgroundMutesAndPausesAndEndsAfterTenMinutes) {
    states().masterVolume = 0.5;
    window.post(WindowNotice::Minimized);
    player.wait(599);
    EXPECT_TRUE(engine().paused());
    EXPECT_EQ(engine().mixer().masterVolume(), 0);

    window.post(WindowNotice::Restored);
    player.wait(2);
    EXPECT_FALSE(engine().paused());
    EXPECT_EQ(engine().mixer().masterVolume(), 0.5);

    window.post(WindowNotice::Minimized);
    player.wait(599);
    // 599 seconds of this stay have passed, so a limit of 1.1 takes in the end at 600.
    player.waitUntil(
        "it quits", [] { return engine().quitting(); }, 1.1);
}

} // namespace
} // namespace q3
