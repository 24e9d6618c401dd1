#pragma once

#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/InlineWorkers.h"
#include "platform/headless/VirtualClock.h"

namespace q3 {

/// `Gl` draws off screen, at whatever size the window has, and needs no display.
enum class Graphics { Null, Gl };

struct HeadlessOptions {
    PixelSize size{1920, 1080};
    Graphics graphics = Graphics::Null;
};

/// The machine that tests and the driver play on: nothing is shown or heard, and every run is the same.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    [[nodiscard]] Platform& platform() { return mPlatform; }
    [[nodiscard]] VirtualClock& clock() { return mClock; }
    [[nodiscard]] HeadlessWindow& window() { return mWindow; }
    [[nodiscard]] Gpu& gpu() { return *mGpu; }

private:
    VirtualClock mClock;
    HeadlessWindow mWindow;
    std::unique_ptr<Gpu> mGpu;
    InlineWorkers mWorkers;
    Platform mPlatform{.clock = mClock, .window = mWindow, .gpu = *mGpu, .workers = mWorkers};
};

} // namespace q3
