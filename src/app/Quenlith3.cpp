#include "app/Quenlith3.h"

#include "assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/time/Tween.h"
#include "game/core/FadeQuad.h"
#include "game/core/Scene.h"
#include "game/core/SceneSwitch.h"
#include "game/core/TouchFeedback.h"
#include "game/gui/Inventory.h"
#include "game/gui/menu/Menu.h"
#include "state/Levels.h"

namespace q3 {

void Quenlith3::onAddedToStage() {
    atNextFrame([this] {
        assets().addAssetFileToPreload("Univerzal");
        if (mScenes.knows(kSpaceLevel))
            assets().addAssetFileToPreload(kSpaceLevel);
        assets().preloadFiles(scope(), [] {});
    });
}

void Quenlith3::startGame() {
    if (std::exchange(mStarted, true))
        return;
    global().touchFeedback().onAssetsLoaded();
    // Without its title the game can still load a save.
    guarded([this] {
        mScenes.require(kSpaceLevel);
        global().setCurrentLevel(kSpaceLevel);
        placeScene();
    });
    addInterface();
    if (const Ref<Scene> title = global().currentScene())
        title->onInit();
}

void Quenlith3::loadLevel(std::string_view name) {
    const std::string level(canonicalLevelName(name));
    mScenes.require(level);
    if (!mWantedLevel.empty()) {
        mWantedLevel = level;
        return;
    }
    if (level == global().currentLevel())
        return;
    if (global().currentScene()) {
        global().unloadScene();
        log("UNLOAD DONE");
    }
    mWantedLevel = level;
    global().setCurrentLevel(level);
    atNextFrame([this] { loadLevelAssets(); });
}

DisplayObject* Quenlith3::hitTest(Point local) {
    DisplayObject* hit = GameRoot::hitTest(local);
    const Ref<Scene>& scene = global().currentScene();
    if (hit && scene && global().qZatmivacka().darkening() && scene->contains(*hit))
        return nullptr;
    return hit;
}

void Quenlith3::atNextFrame(std::function<void()> action) {
    mNextFrame.replace(onEnterFrame(scope(), [this, action = std::move(action)](double) {
        mNextFrame.cancel();
        action();
    }));
}

void Quenlith3::addInterface() {
    global().setGuiInventory(emplaceChild<Inventory>());
    global().guiInventory()->setVisible(false);

    const Ref<Menu> menu = emplaceChild<Menu>();
    global().setGuiMenu(menu);
    menu->setAlpha(0);
    tween(scope(), *menu, 1.5).alpha(1).ease(Ease::In);
}

void Quenlith3::loadLevelAssets() {
    for (const std::string_view pack : preloadGroup(levelNamed(global().currentLevel())))
        assets().addAssetFileToPreload(pack);
    assets().preloadFiles(scope(), [this] { onLevelRead(); });
}

void Quenlith3::onLevelRead() {
    const std::string level = global().currentLevel();
    const std::string wanted = std::exchange(mWantedLevel, {});
    if (wanted != level) {
        leavePlanet(level, wanted);
        assets().unloadLevel(level);
        return loadLevel(wanted);
    }
    log("[Q3] loadScene start: {}", level);
    placeScene()->onInit();
    global().guiInventory()->setVisible(true);
    global().guiFletna()->setVisible(true);
    global().guiMenu()->setVisible(true);
    global().guiMenu()->close(Motion::AtOnce);
}

Ref<Scene> Quenlith3::placeScene() {
    Ref<Scene> scene = mScenes.build(global().currentLevel());
    global().setCurrentScene(scene);
    addChildAt(scene, 0);
    return scene;
}

} // namespace q3
