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
/// back after a lost GPU context. It stops the stage meanwhile, and a run under way still completes.
/// Any failure ends on the fatal-error screen, with the name of the file.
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
    [[nodiscard]] bool isNotPreloading() const { return !mFrames.active() && mQueue.empty(); }

    /// Off skips the large raw blocks of the common pack, the achievements' loops among them.
    void setAchSounds(bool wanted) { mAchSounds = wanted; }

private:
    void wake();
    void onFrame();
    void nextPreloadFile();
    void open(std::deque<std::string>& queue);
    void readSlice();
    void onContextCreated();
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
    bool mCallbackDue = false;
    bool mRestoreDue = false;
    bool mRecovering = false;
    TaskHandle mFrames;
    TaskHandle mRestoreWait;
    Scope mScope;
};

} // namespace q3
