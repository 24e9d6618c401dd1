#pragma once

#include "app/SceneFactory.h"
#include "game/core/GameRoot.h"

namespace q3 {

/// The game's root: reads each level's packs, builds its scene and shows it beneath the interface.
class Quenlith3 final : public GameRoot {
public:
    explicit Quenlith3(SceneFactory scenes) : mScenes(std::move(scenes)) {}

    /// Has the shared pack and the title's read, from the next frame on.
    void onAddedToStage();
    /// Builds the title scene and the interface. Only the first call counts.
    void startGame();
    [[nodiscard]] bool started() const { return mStarted; }

    [[nodiscard]] bool hasScene(std::string_view level) const override { return mScenes.knows(level); }
    void loadLevel(std::string_view name) override;
    /// During a fade to black the scene takes no new touches: it has been left.
    [[nodiscard]] DisplayObject* hitTest(Point local) override;

private:
    void atNextFrame(std::function<void()> action);
    void addInterface();
    void loadLevelAssets();
    void onLevelRead();
    /// In place of a level that has no scene: says so, and offers the title screen and the menu.
    void showDeadEnd(std::string_view level);
    Ref<Scene> placeScene();

    SceneFactory mScenes;
    Ref<DisplayObject> mDeadEnd;
    TaskHandle mNextFrame;
    /// Set while a level is read: the one asked for last, which a loaded save may have changed meanwhile.
    std::string mWantedLevel;
    bool mStarted = false;
};

} // namespace q3
