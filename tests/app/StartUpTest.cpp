/*
 * Checks the way from launch to the title: the cover fades in, the loader stays until the packs
 * are read, the cover fades out, and the scene "Vesmir" appears. Cover and loader are children of
 * the engine's overlay, where onOverlay() looks them up by type. The other tests cover window
 * sizes, a cover that cannot be read and a lost graphics context.
 */
#include "AppTest.h"
#include "app/Cover.h"
#include "app/LoaderHouba.h"
#include "engine/display/Stage.h"
#include "game/core/Screen.h"

namespace q3 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Returns the first child of that type, or null, so the tests also use it to ask whether something
// has gone.
template <class T>
Ref<T> onOverlay() {
    for (const auto& child : engine().overlay().children())
        if (const Ref<T> found = child.as<T>())
            return found;
    return nullptr;
}

TEST(StartUp, GoesFromTheCoverToTheTitle) {
    Player player(fixtureGame());
    const Ref<Cover> cover = onOverlay<Cover>();
    EXPECT_EQ(player.game().window().displayState(), DisplayState::FullScreen);
    EXPECT_TRUE(player.game().window().keptAwake());

    // The cover waits 0.4 s and then takes 0.4 s to appear: alpha is 0 at 0.4 s, 0.5 at 0.6 s and
    // 1 at 0.8 s.
    player.wait(0.4);
    EXPECT_EQ(cover->alpha(), 0);
    player.wait(0.2);
    EXPECT_DOUBLE_EQ(cover->alpha(), 0.5);
    player.wait(0.2);
    EXPECT_EQ(cover->alpha(), 1);
    EXPECT_FALSE(assets().isLoaded("Univerzal"));

    player.waitUntil("the loader is gone", [] { return !onOverlay<LoaderHouba>(); });
    EXPECT_TRUE(assets().isLoaded("Univerzal") && assets().isLoaded("Vesmir"));
    EXPECT_EQ(cover->alpha(), 1);
    player.wait(0.1);
    EXPECT_NEAR(cover->alpha(), 0.5, 1e-9);
    player.waitUntil(
        "the cover is gone", [] { return !onOverlay<Cover>(); }, 0.12);
    EXPECT_FALSE(global().currentScene());
    player.waitFrames(1);
    EXPECT_TRUE(global().currentScene());
    EXPECT_EQ(global().currentLevel(), "Vesmir");
    EXPECT_THAT(player.game().errors(), testing::IsEmpty());
}

TEST(StartUp, CoverAndLoaderFollowTheWindow) {
    Player player(fixtureGame({960, 540}));
    // The cover fills the window, keeps its shape and is centred. At 960 wide it is 720 high, 180
    // more than the window, so it starts at y = -90; in 480 x 720 it is 480 too wide and starts at
    // x = -240.
    EXPECT_EQ(onOverlay<Cover>()->bounds(nullptr), (Rect{0, -90, 960, 720}));
    const auto loader = onOverlay<LoaderHouba>();
    loader->setProgress(0);
    EXPECT_DOUBLE_EQ(loader->x(), 960 - loader->width() - 35);

    player.resize({480, 720});
    EXPECT_EQ(onOverlay<Cover>()->bounds(nullptr), (Rect{-240, 0, 960, 720}));
    EXPECT_DOUBLE_EQ(loader->x(), 480 - loader->width() - 15);
    player.start();
    EXPECT_FALSE(global().screen().fullHD());
}

TEST(StartUp, AnUnreadableCoverIsExplained) {
    MemoryFileSystem files;
    StorageFolder folder(files, "Data");
    const auto start = [&] { Player player({.data = folder}); };
    EXPECT_THAT(start, ThrowsMessage<Error>(HasSubstr("Cannot read Cover.jpg in the data folder Data")));
    // Now the file exists, but its three bytes are no picture.
    folder.replace("Cover.jpg", Bytes{1, 2, 3});
    EXPECT_THAT(start, ThrowsMessage<Error>(HasSubstr("Cannot read Cover.jpg")));
}

TEST_F(AppTest, TheLoaderShowsWhileALostContextIsRestored) {
    enter("Domek");
    player.game().window().post(WindowNotice::ContextLost);
    player.waitFrames(1);
    EXPECT_TRUE(onOverlay<LoaderHouba>());
    player.waitUntil("the stage runs", [] { return engine().stageRunning(); });
    EXPECT_FALSE(onOverlay<LoaderHouba>());
    player.walkTo(2);
}

TEST_F(AppTest, NoStageIsTooSmall) {
    enter("Domek");
    // Sides of 0 or 1 must not turn the stage's scale into something infinite or undefined. The
    // ordinary size comes last so that the walk below has a usable stage.
    for (const PixelSize size : {PixelSize{0, 0}, {1, 2000}, {2000, 1}, {1920, 1080}}) {
        player.resize(size);
        player.wait(0.2);
        EXPECT_TRUE(std::isfinite(player.hotspot("Bell").bounds(nullptr).x));
    }
    player.walkTo(0);
}

} // namespace
} // namespace q3
