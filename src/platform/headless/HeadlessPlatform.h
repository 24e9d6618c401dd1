#pragma once

#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/files/MemoryFileSystem.h"
#include "platform/files/StorageFolder.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/InlineWorkers.h"
#include "platform/headless/VirtualClock.h"

#include <optional>

namespace q3 {

/// `Gl` draws off screen, at whatever size the window has, and needs no display.
/// `GlWithoutDxt` is the same on a driver that has no compressed textures.
enum class Graphics { Null, Gl, GlWithoutDxt };

struct HeadlessOptions {
    PixelSize size{1920, 1080};
    Graphics graphics = Graphics::Null;
    /// A folder that is not given starts empty, in memory, and ends with the platform.
    std::optional<DataFolder> data;
    std::optional<StorageFolder> storage;
};

/// The machine that tests and the driver play on: nothing is shown or heard, and every run is the same.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    [[nodiscard]] Platform& platform() { return mPlatform; }
    [[nodiscard]] VirtualClock& clock() { return mClock; }
    [[nodiscard]] HeadlessWindow& window() { return mWindow; }
    [[nodiscard]] Gpu& gpu() { return *mGpu; }
    [[nodiscard]] HeadlessAudio& audio() { return mAudio; }

    /// Puts a file into the data folder, which must be the one in memory.
    void addDataFile(std::string_view name, ByteView contents);

private:
    MemoryFileSystem mMemory;
    DataFolder mData;
    StorageFolder mStorage;
    VirtualClock mClock;
    HeadlessWindow mWindow;
    std::unique_ptr<Gpu> mGpu;
    InlineWorkers mWorkers;
    HeadlessAudio mAudio;
    Platform mPlatform{.data = mData,
                       .storage = mStorage,
                       .clock = mClock,
                       .window = mWindow,
                       .gpu = *mGpu,
                       .workers = mWorkers,
                       .audio = mAudio};
};

} // namespace q3
