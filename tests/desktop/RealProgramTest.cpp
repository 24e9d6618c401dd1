/*
 * Starts the program as a child process on a virtual desktop and plays it with clicks and keys,
 * while a twin inside the test supplies the expected pictures and the places to click. The helpers
 * wait for a window size, a picture, a sound or an exit before going on, since the two do not run
 * in step. What the program saved is read back from its storage folder.
 */
#include "desktop/Desktop.h"
#include "drive/Player.h"
#include "game/gnome/Skritek.h"
#include "game/saves/SaveSlots.h"
#include "platform/files/DefaultFolders.h"
#include "state/States.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

// The program itself, in a window, played from outside. The headless game tells what should be seen where.
namespace q3 {

namespace {

constexpr PixelSize kScreen{960, 540};
constexpr PixelSize kWindow{640, 420};
constexpr std::string_view kTitle = "Quenlith 3";
constexpr std::string_view kQuitQuestion = "Do you want to quit the game?";
constexpr int kStart = 5;
constexpr int kGoal = 4;

/// Of nearly the same colour in nine places out of ten: clips move on, and the cursor may show.
bool looksLike(const Bitmap& screen, Point corner, const Bitmap& expected) {
    constexpr int kTolerance = 24;
    int alike = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const std::uint32_t a = screen.pixel(x + int(corner.x), y + int(corner.y));
            const std::uint32_t b = expected.pixel(x, y);
            const auto near = [&](int shift) {
                return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) < kTolerance;
            };
            alike += near(0) && near(8) && near(16);
        }
    }
    // For a 960 by 540 picture, more than 466560 of the 518400 pixels must be alike.
    return alike > expected.width() * expected.height() * 9 / 10;
}

class RealProgram : public testing::Test {
protected:
    [[nodiscard]] std::string command() const {
        return fmt::format("'{}' --storage '{}'", QUENLITH_PROGRAM, mStorage.path());
    }

    void launch() {
        // SDL's disk driver writes the sound to a file instead of a device, where
        // `waitToHearSomething` finds it.
        mGame.emplace(mDesktop.environment() + "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + mSoundFile +
                      "' " + command());
        waitForWindow(kScreen);
    }

    void waitForWindow(PixelSize size) {
        waitInRealTime("the window has its size", [&] {
            const Rect window = mDesktop.window(kTitle);
            return window.width == size.width && window.height == size.height;
        });
    }

    [[nodiscard]] Point windowCorner() const {
        const Rect window = mDesktop.window(kTitle);
        return {window.x, window.y};
    }

    void waitToSee(std::string_view what, const Bitmap& picture) {
        waitInRealTime(what, [&] { return looksLike(mDesktop.screenshot(), windowCorner(), picture); });
    }

    /// The twin goes from its title screen into the house, and then the program does the same.
    void launchAndEnter(Player& twin) {
        twin.wait(3);
        const Bitmap title = twin.screenshot();
        const Point planet = twin.reachPlanet();
        twin.resume();
        twin.wait(2);
        const Bitmap house = twin.screenshot();

        launch();
        waitToSee("the title is seen", title);
        // The window fills the screen from (0, 0), so the twin's point needs no corner added.
        mDesktop.click(planet);
        waitToSee("the house is seen", house);
    }

    void waitToHearSomething() {
        // Opened at its end, so what was written before does not count, and a poll reads on from
        // where the last one stopped. A byte other than 0 is taken for sound.
        std::ifstream sound(mSoundFile, std::ios::binary | std::ios::ate);
        waitInRealTime("sound comes out", [&] {
            sound.clear();
            return std::any_of(std::istreambuf_iterator<char>(sound), {},
                               [](char byte) { return byte != 0; });
        });
    }

    void quitThroughTheDialog() {
        mDesktop.key("0");
        waitInRealTime("the question is asked", [&] { return !mDesktop.window(kQuitQuestion).empty(); });
        // Return is pressed again at each poll, so one that comes too early for the dialog does
        // not stall the test.
        waitInRealTime("the game has ended", [&] {
            mDesktop.key("Return");
            return mGame->exitCode().has_value();
        });
        EXPECT_EQ(mGame->exitCode(), 0);
    }

    [[nodiscard]] std::optional<SaveGame> resumeSave() {
        // The folder is opened anew on each call, to see what the program has written since. The
        // save is returned as a copy, because `slots` ends with the call.
        StorageFolder storage = openStorageFolder(mDisk, mStorage.path());
        const SlotStore slots(storage, 0);
        const SaveGame* game = slots.find(SlotStore::kResumeSlot);
        return game ? std::optional(*game) : std::nullopt;
    }

    DiskFileSystem mDisk;
    TemporaryFolder mStorage;
    TemporaryFolder mScratch;
    std::string mSoundFile = mScratch.path() + "/sound.raw";
    Desktop mDesktop{kScreen};
    // Declared last, so the program is stopped before the desktop and the folders that it uses go
    // away.
    std::optional<Process> mGame;
};

} // namespace

TEST_F(RealProgram, StartsANewGameWithSoundAndQuitsThroughTheDialog) {
    Player twin({.size = kScreen, .graphics = Graphics::Gl});
    twin.start();
    launchAndEnter(twin);
    waitToHearSomething();
    quitThroughTheDialog();
    EXPECT_EQ(resumeSave().value().level, "Domek");
}

TEST_F(RealProgram, HitsWhatItClicksAfterLeavingFullScreenAndResumesThere) {
    // The twin shares the program's storage folder, so each can go on from what the other saved.
    Player twin(
        {.storage = openStorageFolder(mDisk, mStorage.path()), .size = kScreen, .graphics = Graphics::Gl});
    twin.start();
    twin.set("Domek.videlIntro=true");
    // Both ends are 5, so he starts out standing there, and a later save at 4 must come from the
    // click.
    states().skretFromId = states().skretToId = kStart;
    twin.goTo("Domek");
    twin.restart();
    launchAndEnter(twin);

    mDesktop.key("f");
    // An empty rectangle passes too, so this shows just that full screen is over; the size is
    // waited for after the resize.
    waitInRealTime("it is a window", [&] {
        return mDesktop.window(kTitle) != Rect{0, 0, kScreen.width, kScreen.height};
    });
    mDesktop.resize(kTitle, kWindow);
    waitForWindow(kWindow);
    twin.resize(kWindow);
    twin.waitFrames(2);
    waitToSee("the house fits the window", twin.screenshot());

    // The twin's point is relative to the window, which `resize` has moved away from the screen's
    // corner.
    mDesktop.click(windowCorner() + twin.reach(fmt::format("P{}", kGoal)));
    waitInRealTime("he has walked there and the game is saved",
                   [&] { return resumeSave().value().position.value().from == kGoal; });
    quitThroughTheDialog();

    twin.resize(kScreen);
    twin.restart();
    launchAndEnter(twin);
    ASSERT_EQ(twin.gnome().positionId(), kGoal);
    // SIGTERM must lead to an orderly end: a program killed by it would give -1, not 0.
    mGame->terminate();
    waitInRealTime("the game has ended", [&] { return mGame->exitCode().has_value(); });
    EXPECT_EQ(mGame->exitCode(), 0);
    EXPECT_EQ(resumeSave().value().position.value().from, kGoal);
}

TEST_F(RealProgram, SaysWhatIsMissingWhenItCannotStart) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + command(), "display"},
        {mDesktop.environment() + command() + " --data /nowhere", "/nowhere"},
    };
    for (const auto& [line, cause] : cases) {
        // `outputOf` drops the exit status, so the shell prints it at the end, after the error
        // text.
        const std::string output = outputOf(line + " 2>&1; echo status $?");
        EXPECT_NE(output.find(cause), std::string::npos) << output;
        EXPECT_TRUE(output.ends_with("status 1\n")) << output;
    }
}

} // namespace q3
