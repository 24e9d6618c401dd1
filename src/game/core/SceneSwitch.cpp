/*
 * Leads from one scene to the next. A fade keeps its destination in a member until it ends, and
 * the end either loads that level or, without a destination, notifies the scene that stays.
 * Loading takes the old scene apart at once, but asks for the new level only after a short delay,
 * through a handle that a further load replaces.
 */
#include "game/core/SceneSwitch.h"

#include "assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/time/Delay.h"
#include "game/core/Autosaver.h"
#include "game/core/FadeQuad.h"
#include "game/core/GameRoot.h"
#include "game/core/LoaderLogo.h"
#include "game/core/Scene.h"
#include "game/core/Sensors.h"
#include "game/core/help/HelpPuzzle.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/Skritek.h"
#include "game/saves/SaveSlots.h"
#include "state/Levels.h"

namespace q3 {

namespace {

constexpr double kLevelRequestDelayMs = 17;
// Both the fade of the long sounds on unloading and the time by which atmosphere loops outlast the
// picture: a fade of 1 second stops the loops over 1.5.
constexpr double kSoundFadeOut = 0.5;

} // namespace

void SceneSwitch::zatmeni(Fade fade, double seconds, std::string_view level, std::string_view tag,
                          Atmo atmo) {
    mDestination = level;
    // The destination is read when the fade ends, and copied, because what follows may start
    // another fade and overwrite the member.
    mGlobal.qZatmivacka().start(fade, seconds, [this] { onZatmeni(std::string(mDestination)); });
    if (!tag.empty())
        mGlobal.setLastScenePosition(tag);
    if (fade == Fade::ToBlack && !level.empty())
        mGlobal.loaderLogo().show(seconds);
    else
        mGlobal.loaderLogo().hide(seconds);
    if (atmo == Atmo::Stop)
        mGlobal.atmoLoops().stopAllAtmoLoop(seconds + kSoundFadeOut);
}

void SceneSwitch::onZatmeni(std::string_view level) {
    // A load that is finished here takes the place of both the destination and the notice.
    if (mGlobal.saveSlots().finishLoad())
        return;
    if (!level.empty()) {
        if (mGlobal.skritek())
            mGlobal.skritek()->stop();
        loadScene(level);
    } else if (const Ref<Scene> scene = mGlobal.currentScene()) {
        scene->onAnimLabel(nullptr, "onZatmeni");
    }
}

void SceneSwitch::loadScene(std::string_view name) {
    // The name may belong to the scene that is about to go.
    const std::string level(name);
    mGlobal.qZatmivacka().stop();
    // A level name without a scene means there is nothing to take apart, so the request needs no
    // delay.
    const bool reading = !mGlobal.currentScene() && !mGlobal.currentLevel().empty();
    if (reading) {
        mGlobal.quenlithRoot().loadLevel(level);
    } else {
        // Must come before the unloading, which clears the current level's name.
        leavePlanet(mGlobal.currentLevel(), level);
        unloadScene();
        mLevelRequest.replace(setTimeout(mScope, kLevelRequestDelayMs,
                                         [this, level] { mGlobal.quenlithRoot().loadLevel(level); }));
    }
    // After the unloading, which may have saved, so that nothing holds back the new scene's first save.
    mGlobal.autosaver().forgetLastSave();
}

void SceneSwitch::unloadScene() {
    // Keeps the scene alive once its parent and the global state have let go, until it is dropped
    // on purpose below.
    Ref<Scene> scene = mGlobal.currentScene();
    if (!scene)
        return;
    log("UNLOAD SCENE: {}", mGlobal.currentLevel());
    mGlobal.sounds().stopLastLongChanels(kSoundFadeOut);
    mGlobal.helpPuzzle().rewind();
    if (Skritek* gnome = scene->animSkret())
        gnome->release();
    scene->setAnimSkret(nullptr);
    mGlobal.sensors().removeAllSensors();
    guarded([&] { scene->dispose(); });
    scene->removeFromParent();
    mGlobal.setCurrentScene(nullptr);
    mGlobal.music().cancelDelayMusic();
    // Unloading ends the pooled clips that nobody holds any more, so the scene must be gone by then.
    scene = nullptr;
    assets().unloadLevel(mGlobal.currentLevel());
    // Comes last, since the log and the unloading above still need the name.
    mGlobal.setCurrentLevel({});
}

void leavePlanet(std::string_view from, std::string_view to) {
    const std::string_view planet = getPlanetaName(from);
    if (!planet.empty() && planet != getPlanetaName(to))
        assets().unloadLevel(planet);
}

} // namespace q3
