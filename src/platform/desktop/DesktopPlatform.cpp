/*
 * Puts the desktop's folders, window and GPU together, and reports a failed start.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/DesktopWindow.h"
#include "platform/files/DefaultFolders.h"
#include "platform/gl/GlGpu.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3 {
namespace {

/// A terminal or a pipe; a game started from the desktop has neither.
bool someoneReadsStderr() {
    struct stat status {};
    // `isatty` is false for a pipe, hence the second test. Output sent to a file counts as unread,
    // so the message box appears.
    return isatty(STDERR_FILENO) || (fstat(STDERR_FILENO, &status) == 0 && S_ISFIFO(status.st_mode));
}

} // namespace

// Members are made in the order the class declares them: the folders come first, so a missing data
// folder throws before a window appears.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : mData(openDataFolder(mDisk, options.dataFolder)),
      mStorage(openStorageFolder(mDisk, options.storageFolder)),
      mWindow(std::make_unique<DesktopWindow>(options.title)),
      mGpu(std::make_unique<GlGpu>(mWindow->glWindow())) {}

DesktopPlatform::~DesktopPlatform() = default;

Window& DesktopPlatform::window() const {
    return *mWindow;
}

void showStartupError(const std::string& title, const std::string& message) {
    fmt::print(stderr, "{}: {}\n", title, message);
    if (!someoneReadsStderr())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace q3
