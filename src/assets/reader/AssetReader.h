#pragma once

#include "engine/core/Signal.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace q3 {

class LevelFile;
struct AssetHooks;
struct Registries;

/// Reads the queued level files into the registries, a slice of work per frame, and brings the textures
/// back after a lost GPU context. It goes on while the stage is stopped.
class AssetReader {
public:
    static constexpr double kSliceMs = 136;
    enum class Position { Tail, Head };

    AssetReader(Registries& registries, AssetHooks& hooks);
    ~AssetReader();

    /// Queues the pack's four files, unless it is loaded.
    void addAssetFileToPreload(std::string_view pack);
    /// Queues a file such as "rgba/Domek_A". One that is queued already stays where it is.
    void addAssetFileToPreloadQue(std::string_view name, Position position = Position::Tail);
    /// Starts a run, which calls back when everything is read; without a callback, the last one given.
    void preloadFiles();
    void preloadFiles(Scope& owner, std::function<void()> onPreloaded);
    [[nodiscard]] bool isNotPreloading() const { return !mRunning && mQueue.empty(); }
    /// After a fatal error nothing more is read.
    [[nodiscard]] bool failed() const { return mFailed; }

    /// Off skips the large raw blocks of the common pack, the achievements' loops among them.
    void setAchSounds(bool wanted) { mAchSounds = wanted; }

    /// The GPU context was replaced: stops the stage until the textures are back. A run under way goes on.
    void onContextCreated();

private:
    void wake();
    void onFrame();
    void nextPreloadFile();
    void open(std::string name);
    void readSlice();
    void queueRestore();
    void onPreloadFinished();
    void giveUp(std::string_view message);

    Registries& mRegistries;
    AssetHooks& mHooks;
    std::deque<std::string> mQueue;
    std::deque<std::string> mRestoreQueue;
    std::string mCurrentFile;
    std::unique_ptr<LevelFile> mFile;
    Callback<> mOnPreloaded;
    bool mAchSounds = true;
    bool mRunning = false;
    bool mFailed = false;
    bool mCallbackDue = false;
    bool mRestoreDue = false;
    bool mRecovering = false;
    TaskHandle mFrames;
    TaskHandle mRestoreWait;
    Scope mScope;
};

} // namespace q3
