/*
 * Takes the game from one level to the next. loadLevel clears away the old scene, then a frame
 * later the new level's packs are queued and read, and onLevelRead builds the scene or starts over
 * if another level has been asked for meanwhile. A non-empty mWantedLevel marks a load under way.
 * The title scene comes by a shorter path through startGame, and a level without a scene ends in a
 * notice in the scene's place.
 */
#include "app/Quenlith3.h"

#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "engine/core/Log.h"
#include "engine/display/Discard.h"
#include "engine/input/TouchEvent.h"
#include "engine/time/Tween.h"
#include "game/core/FadeQuad.h"
#include "game/core/LoaderLogo.h"
#include "game/core/Scene.h"
#include "game/core/SceneSwitch.h"
#include "game/core/TouchFeedback.h"
#include "game/gui/Inventory.h"
#include "game/gui/menu/Menu.h"
#include "game/system/Notice.h"
#include "state/Levels.h"

namespace q3 {

namespace {

constexpr double kDeadEndFadeSeconds = 0.5;
/// An entry tag that the space level does not know, so that it shows the title screen.
constexpr std::string_view kDeadEndTag = "DeadEnd";

void presentMenu() {
    global().guiMenu()->setVisible(true);
    global().guiMenu()->close(Motion::AtOnce);
}

} // namespace

void Quenlith3::onAddedToStage() {
    atNextFrame([this] {
        assets().addAssetFileToPreload("Univerzal");
        assets().addAssetFileToPreload(kSpaceLevel);
        assets().preloadFiles(scope(), [] {});
    });
}

void Quenlith3::startGame() {
    // The exchange returns the old value while setting the new one, so a second call sees true and
    // leaves.
    if (std::exchange(mStarted, true))
        return;
    global().setCurrentLevel(kSpaceLevel);
    const Ref<Scene> title = placeScene();
    addInterface();
    // Comes after addInterface, so the inventory and the menu are already registered when the
    // scene initialises.
    title->onInit();
    global().touchFeedback().onAssetsLoaded();
}

void Quenlith3::loadLevel(std::string_view name) {
    const std::string level(canonicalLevelName(name));
    // While a level is being read, a new request only replaces the name. If B and then C are asked
    // for while A is read, B is never loaded: onLevelRead finds C.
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
    // Removes the notice that an earlier unknown level may have left.
    discard(mDeadEnd);
    if (!hasScene(level))
        return showDeadEnd(level);
    mWantedLevel = level;
    global().setCurrentLevel(level);
    atNextFrame([this] { loadLevelAssets(); });
}

DisplayObject* Quenlith3::hitTest(Point local) {
    DisplayObject* hit = GameRoot::hitTest(local);
    const Ref<Scene>& scene = global().currentScene();
    // Drops only hits inside the scene. The menu and the inventory are its siblings and still
    // receive touches.
    if (hit && scene && global().qZatmivacka().darkening() && scene->contains(*hit))
        return nullptr;
    return hit;
}

void Quenlith3::atNextFrame(std::function<void()> action) {
    mNextFrame.replace(onEnterFrame(scope(), [this, action = std::move(action)](double) {
        // Cancelled before the action runs, since an action may lead back to atNextFrame. There is
        // one slot, so cancelling afterwards would drop the new request, and a second request
        // replaces a waiting one.
        mNextFrame.cancel();
        action();
    }));
}

void Quenlith3::addInterface() {
    global().setGuiInventory(emplaceChild<Inventory>());
    // Hidden on the title screen; onLevelRead shows it.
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
    // Emptied first, as the call of loadLevel below would otherwise take the load as still running
    // and only note the name.
    const std::string wanted = std::exchange(mWantedLevel, {});
    // The level just read is no longer wanted, so its packs are freed without a scene ever being
    // built from them.
    if (wanted != level) {
        leavePlanet(level, wanted);
        assets().unloadLevel(level);
        global().setCurrentLevel({});
        return loadLevel(wanted);
    }
    assets().registries().makeAhead();
    log("[Q3] loadScene start: {}", level);
    // A load hides the menu, which is the only way out of a scene that fails to build.
    guarded([this] { placeScene()->onInit(); });
    global().guiInventory()->setVisible(true);
    global().guiFletna()->setVisible(true);
    presentMenu();
}

void Quenlith3::showDeadEnd(std::string_view level) {
    reportError(fmt::format("There is no scene for the level \"{}\"", level));
    mDeadEnd = make<Notice>(fmt::format("The level \"{}\" is not in this version of the game.\n"
                                        "Your saved games are as they were.\n\n"
                                        "Touch here for the title screen, or load a game from the menu.",
                                        level));
    // Index 0 puts the notice beneath the interface, so the menu stays within reach.
    addChildAt(mDeadEnd, 0);
    mDeadEnd->touched.connect(mDeadEnd->scope(), [this](TouchEvent& event) {
        // A touch during a running fade to black is ignored, so the change to the title is asked
        // for only once.
        if (event.find(*mDeadEnd, TouchPhase::Ended) && !global().qZatmivacka().darkening())
            global().zatmeni(Fade::ToBlack, kDeadEndFadeSeconds, kSpaceLevel, kDeadEndTag);
    });
    // Not by `zatmeni`, so that `destination` still names the level.
    global().qZatmivacka().start(Fade::FromBlack, kDeadEndFadeSeconds, [] {});
    global().loaderLogo().hide(kDeadEndFadeSeconds);
    global().guiInventory()->setVisible(false);
    presentMenu();
}

Ref<Scene> Quenlith3::placeScene() {
    Ref<Scene> scene = mScenes.build(global().currentLevel());
    // The scene becomes current before it joins the tree and before the caller runs onInit. An
    // unknown level throws in build, which leaves the current scene as it was.
    global().setCurrentScene(scene);
    addChildAt(scene, 0);
    return scene;
}

} // namespace q3
