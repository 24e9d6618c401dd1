#pragma once

#include "app/SceneFactory.h"
#include "engine/core/Scope.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/headless/HeadlessPlatform.h"

namespace q3 {

class Application;

struct PlayerOptions {
    /// By default "Data" beside the program.
    std::optional<DataFolder> data;
    /// By default an empty folder in memory.
    std::optional<StorageFolder> storage;
    std::uint64_t seed = 1;
    PixelSize size{1920, 1080};
    DeviceFacts device;
    Graphics graphics = Graphics::Null;
    /// The draw pass, without pixels, runs once in so many frames.
    int framesPerDraw = 8;
    SceneFactory scenes = gameScenes();
};

/// The application on a headless machine, which outlasts its runs.
class HeadlessGame {
public:
    explicit HeadlessGame(PlayerOptions options);
    ~HeadlessGame();

    /// Ends the run and begins another, at its first frame.
    void relaunch();

    /// Whole frames, as the main loop would run them.
    void step(int frames = 1);
    /// The two halves of a frame, for measuring them.
    void advance();
    void draw();
    [[nodiscard]] Bitmap screenshot();

    [[nodiscard]] Application& application() const { return *mApplication; }
    [[nodiscard]] HeadlessPlatform& machine() { return mMachine; }
    [[nodiscard]] HeadlessWindow& window() { return mMachine.window(); }
    [[nodiscard]] StorageFolder& storage() { return mMachine.platform().storage; }
    [[nodiscard]] const PlayerOptions& options() const { return mOptions; }

    // Of all runs so far.
    [[nodiscard]] std::vector<std::string> errors() const;
    /// For a test that expects them.
    [[nodiscard]] std::vector<std::string> takeErrors();
    /// Each image or sound that was asked for and missing.
    [[nodiscard]] std::vector<std::string> fallbacks() const;
    [[nodiscard]] const std::vector<std::string>& logLines() const { return mLogLines; }

private:
    void launch();

    PlayerOptions mOptions;
    DiskFileSystem mDisk;
    HeadlessPlatform mMachine;
    std::unique_ptr<Application> mApplication;
    std::vector<std::string> mEarlierErrors;
    std::vector<std::string> mEarlierFallbacks;
    std::vector<std::string> mLogLines;
    Scope mScope;
};

} // namespace q3
