#pragma once

#include "platform/Platform.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/RealClock.h"
#include "platform/desktop/ThreadWorkers.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/files/StorageFolder.h"

#include <memory>
#include <string>

namespace q3 {

class DesktopWindow;

struct DesktopOptions {
    std::string title;
    /// Empty for the default.
    std::string dataFolder;
    /// Empty for the default.
    std::string storageFolder;
};

/// The player's machine. Making it throws a `PlatformError` that names the cause and the remedy when there is
/// no data folder, no display or no usable GL.
class DesktopPlatform {
public:
    explicit DesktopPlatform(const DesktopOptions& options);
    ~DesktopPlatform();

    [[nodiscard]] Platform& platform() { return mPlatform; }

private:
    [[nodiscard]] Window& window() const;

    DiskFileSystem mDisk;
    DataFolder mData;
    StorageFolder mStorage;
    RealClock mClock;
    /// Before anything that starts a thread: it forks.
    std::unique_ptr<DesktopWindow> mWindow;
    std::unique_ptr<Gpu> mGpu;
    ThreadWorkers mWorkers;
    DesktopAudio mAudio;
    Platform mPlatform{.data = mData,
                       .storage = mStorage,
                       .clock = mClock,
                       .window = window(),
                       .gpu = *mGpu,
                       .workers = mWorkers,
                       .audio = mAudio};
};

/// Writes why the game cannot start to stderr and, unless someone reads that, shows it in a message box.
void showStartupError(const std::string& title, const std::string& message);

} // namespace q3
