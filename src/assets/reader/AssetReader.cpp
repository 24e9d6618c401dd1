/*
 * Works through a queue of level files from a per-frame callback until nothing is left, then
 * reports the end of the run. Each frame either reads a slice of the open file, waits for its
 * decodings, or opens the next file. A new GPU context sets a flag, and at the next file boundary
 * the files with known textures are queued again, ahead of the ordinary queue. An exception during
 * a frame closes the scope that holds the callbacks, which ends reading for good.
 */
#include "assets/reader/AssetReader.h"

#include "assets/AssetHooks.h"
#include "assets/reader/LevelFile.h"
#include "assets/registry/Registries.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/time/Delay.h"
#include "platform/Clock.h"
#include "platform/files/DataFolder.h"

#include <algorithm>

namespace q3 {

namespace {

/// A context that is lost in portrait tends to be lost again as the screen turns.
constexpr double kPortraitRestoreWaitMs = 250;

} // namespace

AssetReader::AssetReader(Registries& registries, AssetHooks& hooks) : mRegistries(registries), mHooks(hooks) {
    engine().contextCreated.connect(mScope, [this] { onContextCreated(); });
}

AssetReader::~AssetReader() = default;

void AssetReader::addAssetFileToPreload(std::string_view pack) {
    if (mRegistries.packs.contains(pack))
        return;
    // For a pack X this queues rgba/X_A, rgba/X_B, X_A and X_B, in that order.
    for (const char* folder : {"rgba/", ""})
        for (const char* half : {"_A", "_B"})
            addAssetFileToPreloadQue(fmt::format("{}{}{}", folder, pack, half));
}

void AssetReader::addAssetFileToPreloadQue(std::string_view name, Position position) {
    if (std::ranges::find(mQueue, name) == mQueue.end())
        mQueue.emplace(position == Position::Head ? mQueue.begin() : mQueue.end(), name);
}

void AssetReader::preloadFiles() {
    mCallbackDue = true;
    wake();
}

void AssetReader::preloadFiles(Scope& owner, std::function<void()> onPreloaded) {
    mOnPreloaded.set(owner, std::move(onPreloaded));
    preloadFiles();
}

// One frame connection serves preloading and restoring alike, so a call during a run changes
// nothing.
void AssetReader::wake() {
    if (!mFrames.active())
        mFrames = engine().clockFrame.connect(mScope, [this] { onFrame(); });
}

void AssetReader::onFrame() {
    try {
        // A file that is read to its end still holds the queue back while it decodes. An error
        // from a decoding comes out of decoding() here and so reaches the catch below.
        if (mFile && !mFile->ended())
            readSlice();
        else if (!(mFile && mFile->decoding()) && !mRestoreWait.active())
            nextPreloadFile();
    } catch (const std::exception& error) {
        giveUp(error.what());
    }
}

void AssetReader::nextPreloadFile() {
    mFile.reset();
    // Rebuilding the list here lets the open file finish first. A further context loss during a
    // restore starts the list afresh, as textures restored so far are gone again.
    if (std::exchange(mRestoreDue, false))
        queueRestore();
    if (!mRestoreQueue.empty()) {
        open(mRestoreQueue);
        // This must come before the first readCommand(), which picks its mode by it.
        mFile->restoreTexturesOnly();
    } else if (!mQueue.empty()) {
        open(mQueue);
    } else {
        return onPreloadFinished();
    }
    readSlice();
}

void AssetReader::open(std::deque<std::string>& queue) {
    const std::string name = std::move(queue.front());
    queue.pop_front();
    // Set before the file is read, so that a failing read is reported under the right name.
    mCurrentFile = name + ".lvl";
    log("[ASSETS] reading {}", mCurrentFile);
    mFile =
        std::make_unique<LevelFile>(name, engine().platform().data.read(mCurrentFile), mRegistries, mHooks);
    if (!mAchSounds)
        mFile->skipAchSounds();
}

void AssetReader::readSlice() {
    mHooks.setCoverLogoProgress(mFile->progress());
    const Clock& clock = engine().platform().clock;
    const double start = clock.nowMs();
    // The time is checked after each command, so at least one is read and a long one may overrun.
    // If commands end at 100 and 140 ms, both run and the slice stops there. An upload or the end
    // of the file stops it at once.
    while (mFile->readCommand() == LevelFile::Step::Read && clock.nowMs() - start <= kSliceMs) {
    }
    mHooks.setCoverLogoProgress(mFile->progress());
}

void AssetReader::onContextCreated() {
    // A second loss during recovery must not stop the stage or call the hook again, but it does
    // renew the restore and its wait below.
    if (!std::exchange(mRecovering, true)) {
        mHooks.onContextLost();
        engine().setStageRunning(false);
        mHooks.addLoadedLogo();
    }
    mRestoreDue = true;
    mRestoreWait.cancel();
    // The timer has no work of its own: onFrame() opens no file while the handle is active.
    if (const Stage& stage = engine().stage(); stage.stageWidth() < stage.stageHeight())
        mRestoreWait = setTimeout(mScope, kPortraitRestoreWaitMs, [] {});
    wake();
}

void AssetReader::queueRestore() {
    mRestoreQueue.clear();
    for (const auto& [name, pack] : mRegistries.packs)
        for (const auto& [file, commands] : pack->textureCommands)
            mRestoreQueue.push_back(file);
}

void AssetReader::onPreloadFinished() {
    log("[ASSETS] all files are read");
    // Cancelled before the callback runs, because a callback that starts a new run needs wake() to
    // connect again.
    mFrames.cancel();
    mRegistries.timelines.disposeAbandoned();
    mHooks.removeLoaderHouba();
    if (std::exchange(mRecovering, false)) {
        engine().setStageRunning(true);
        mHooks.onContextRestored();
    }
    // The flag is cleared before the call, so a run requested inside the callback keeps its own. A
    // run that just restores textures leaves it unset and calls nothing.
    if (std::exchange(mCallbackDue, false))
        mOnPreloaded();
    mHooks.onDisplayReady();
}

void AssetReader::giveUp(std::string_view message) {
    // The frame, context and timer callbacks all hang on this scope, so nothing can resume the
    // run.
    mScope.close();
    mFile.reset();
    const std::string text = fmt::format("{} ({})", message, mCurrentFile);
    reportError(text);
    engine().showFatalError(text);
}

} // namespace q3
