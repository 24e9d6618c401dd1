/*
 * Registers an animated and a still cursor with a window and watches which SDL cursors come up.
 * `cursorsShown` polls the window for a second and collects the distinct cursor handles, so the
 * test compares sets: two handles for two frames, one for a still picture, and SDL's default for
 * an unknown name.
 */
#include "desktop/Desktop.h"
#include "platform/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

// The mouse cursors on a real X server, since SDL shows none without one.
namespace q3 {
namespace {

using namespace std::chrono_literals;

/// The cursors that the window shows while it is polled for a while.
std::set<SDL_Cursor*> cursorsShown(Window& window) {
    std::set<SDL_Cursor*> shown;
    // At 10 frames a second the two frames take 0.2 s, so a second of samples 10 ms apart covers
    // about five rounds.
    for (const auto end = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < end;) {
        while (window.pollEvent()) {
        }
        shown.insert(SDL_GetCursor());
        std::this_thread::sleep_for(10ms);
    }
    return shown;
}

TEST(Cursors, AnAnimatedOneShowsItsFramesInTurnAndAnUnknownOneIsTheSystemsPointer) {
    const Desktop desktop({320, 240});
    // SDL reads these when its video starts, so they must be set before the window is made.
    setenv("DISPLAY", desktop.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    DesktopWindow window("Cursors");
    window.registerCursor("walk", {.frames = {Bitmap(8, 8, 0xFFFF0000), Bitmap(8, 8, 0xFF00FF00)},
                                   .hotX = 4,
                                   .hotY = 7,
                                   .framesPerSecond = 10});
    window.registerCursor("button", {.frames = {Bitmap(8, 8, 0xFF0000FF)}});

    window.setCursor("walk");
    const std::set<SDL_Cursor*> walking = cursorsShown(window);
    EXPECT_EQ(walking.size(), 2U);
    EXPECT_FALSE(walking.contains(SDL_GetDefaultCursor()));

    window.setCursor("button");
    const std::set<SDL_Cursor*> still = cursorsShown(window);
    EXPECT_EQ(still.size(), 1U);
    EXPECT_FALSE(still.contains(SDL_GetDefaultCursor()));

    window.setCursor("nothing of that name");
    EXPECT_EQ(cursorsShown(window), std::set{SDL_GetDefaultCursor()});
}

} // namespace
} // namespace q3
