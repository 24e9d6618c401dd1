/*
 * Runs the application on a machine whose clock moves by one frame's time at each `advance`, so
 * game time does not depend on real time. `step` combines advancing with occasional drawing, while
 * pixels are filled just for a `screenshot`. The machine outlives a relaunch, and errors and
 * fallbacks of earlier runs are carried over and joined to the current ones.
 */
#include "drive/HeadlessGame.h"

#include "app/Application.h"
#include "platform/files/DefaultFolders.h"

namespace q3 {

namespace {

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

HeadlessGame::HeadlessGame(PlayerOptions options)
    : mOptions(std::move(options)), mMachine({.size = mOptions.size,
                                              .graphics = mOptions.graphics,
                                              .data = mOptions.data ? *mOptions.data : openDataFolder(mDisk),
                                              .storage = mOptions.storage}) {
    window().setDeviceFacts(mOptions.device);
    mMachine.gpu().setFill(Fill::Off);
    // Comes last, since the application is built on the machine and should find the device's facts
    // already set.
    launch();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::launch() {
    mApplication = std::make_unique<Application>(mMachine.platform(), mOptions.seed, mOptions.scenes);
    mApplication->debug().logged.connect(mScope,
                                         [this](std::string_view line) { mLogLines.emplace_back(line); });
}

void HeadlessGame::relaunch() {
    // Must be read before the application is destroyed. `errors()` already includes those of
    // earlier runs, so assigning loses none and appending would double them.
    mEarlierErrors = errors();
    mEarlierFallbacks = fallbacks();
    // Destroys the old application before the new one is built; assigning in `launch` alone would
    // let both exist for a while.
    mApplication.reset();
    launch();
}

void HeadlessGame::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        advance();
        // Goes by the engine's own frame number, not by `i`, so the rhythm continues across calls:
        // with 3 frames per draw, frames 3, 6 and 9 are drawn. The divisor must not be zero.
        if (engine().frame() % mOptions.framesPerDraw == 0)
            draw();
    }
}

void HeadlessGame::advance() {
    if (engine().quitting())
        fail("The game has quit");
    // The clock moves first, so that the engine's step sees the new time.
    mMachine.clock().advance(kFrameSeconds * 1000);
    engine().step();
}

void HeadlessGame::draw() {
    if (!engine().minimized())
        engine().draw();
}

Bitmap HeadlessGame::screenshot() {
    Gpu& gpu = mMachine.gpu();
    gpu.setFill(Fill::On);
    // Draws the present state again without advancing it, even when the window is minimized, which
    // `draw` would skip.
    engine().draw();
    gpu.setFill(Fill::Off);
    return gpu.readScreen();
}

std::vector<std::string> HeadlessGame::errors() const {
    return joined(mEarlierErrors, engine().errors().messages());
}

std::vector<std::string> HeadlessGame::takeErrors() {
    // Leaves the earlier errors empty, so that a later call does not report them again.
    return joined(std::exchange(mEarlierErrors, {}), engine().errors().take());
}

std::vector<std::string> HeadlessGame::fallbacks() const {
    return joined(mEarlierFallbacks, assets().fallbacks());
}

} // namespace q3
