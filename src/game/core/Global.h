#pragma once

#include "engine/core/Current.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string>
#include <string_view>

namespace q3 {

class Achievements;
class AtmoLoops;
class Autosaver;
class Container;
class Cursors;
class DisplayObject;
class FadeQuad;
class Fletna;
class GameRoot;
class HelpPuzzle;
class Inventory;
class Hvezdy;
class LoaderLogo;
class Menu;
class MovieLoops;
class Music;
class SaveSlots;
class Scene;
class Screen;
class Sensors;
class Skritek;
class Sounds;
class SystemExtension;
class TouchFeedback;

enum class Fade { FromBlack, ToBlack };
/// What a fade does to the atmosphere loops.
enum class Atmo { Keep, Stop };
/// An unforced autosave keeps its distance from the last one, and from fades.
enum class Autosave { Unforced, Forced };

/// The services that every scene calls, and the level, scene and gnome that are current.
/// Include the header of each service that you use.
class Global : public Current<Global> {
public:
    explicit Global(GameRoot& root);
    ~Global();

    [[nodiscard]] Music& music();
    [[nodiscard]] Sounds& sounds();
    [[nodiscard]] AtmoLoops& atmoLoops();
    [[nodiscard]] MovieLoops& movieLoops();
    [[nodiscard]] Sensors& sensors();
    [[nodiscard]] Screen& screen();
    [[nodiscard]] Cursors& cursors();
    [[nodiscard]] TouchFeedback& touchFeedback();
    [[nodiscard]] LoaderLogo& loaderLogo();
    [[nodiscard]] Autosaver& autosaver();
    [[nodiscard]] SaveSlots& saveSlots();
    [[nodiscard]] HelpPuzzle& helpPuzzle();
    [[nodiscard]] SystemExtension& systemExtension();
    /// The black quad of `zatmeni` (zatmivacka: the darkener).
    [[nodiscard]] FadeQuad& qZatmivacka();

    /// The inventory bar; empty until the game has started.
    [[nodiscard]] const Ref<Inventory>& guiInventory() const { return mGuiInventory; }
    void setGuiInventory(const Ref<Inventory>& bar);
    /// The bar's flute button; empty as long as there is no bar.
    [[nodiscard]] Ref<Fletna> guiFletna() const;
    /// Empty until the game has started.
    [[nodiscard]] const Ref<Menu>& guiMenu() const { return mGuiMenu; }
    void setGuiMenu(const Ref<Menu>& menu);
    /// The menu's page of achievements, made at the first call.
    Achievements& achievements();

    [[nodiscard]] GameRoot& quenlithRoot() const { return mRoot; }
    /// Lives for the whole run.
    [[nodiscard]] Scope& scope() { return mScope; }

    /// The level that is shown or being read; empty in between.
    [[nodiscard]] const std::string& currentLevel() const { return mCurrentLevel; }
    void setCurrentLevel(std::string_view name);
    /// Empty while a level loads.
    [[nodiscard]] const Ref<Scene>& currentScene() const { return mCurrentScene; }
    void setCurrentScene(const Ref<Scene>& scene);
    /// Hands clips' labels to the current scene for as long as it lasts: a clip forwards to it, which
    /// allocates nothing however often the clip is shown.
    [[nodiscard]] const Callback<DisplayObject&, std::string_view>& sceneLabels() const {
        return mSceneLabels;
    }
    /// The gnome; empty until `getSkretAnim` has been called.
    [[nodiscard]] const Ref<Skritek>& skritek() const { return mSkritek; }
    /// The one gnome (skret) of the run, made at the first call.
    Skritek& getSkretAnim();
    /// The one star sky (hvezdy) of the run, made at the first call and put in the middle of the stage at
    /// each.
    Hvezdy& getHvezdy();
    /// The entry tag: the level or event that the gnome arrives from. Empty after a save was loaded.
    [[nodiscard]] const std::string& lastScenePosition() const { return mLastScenePosition; }
    void setLastScenePosition(std::string_view tag) { mLastScenePosition = tag; }

    /// Fades to or from black (zatmeni: eclipse), in place of any running fade. At its end `level` is loaded
    /// or, without one, the scene gets the label "onZatmeni"; a fade of no time has no such end.
    /// An empty `tag` keeps the previous entry tag.
    void zatmeni(Fade fade, double seconds = 2, std::string_view level = {}, std::string_view tag = {},
                 Atmo atmo = Atmo::Keep);
    /// The level that the last fade led to; empty for a fade within a scene.
    [[nodiscard]] const std::string& destination() const;
    /// Leaves the scene at once and asks the root for the level.
    void loadScene(std::string_view level);
    /// Releases the scene and its level's assets. Does nothing without a scene.
    void unloadScene();

    /// Writes the resume slot, unless the game is at a point from which it could not be resumed.
    void autosave(Autosave mode = Autosave::Unforced);
    /// The play time in milliseconds.
    [[nodiscard]] double getCurrentGameTime() const;
    /// Grants an achievement, whose badge flies from one point of `target` to another.
    /// False when it was earned before.
    bool addAchievement(std::string_view name, Container& target, Point from, Point to);
    /// The same in two steps, for a scene that shows the badge a while after the grant, which is saved at
    /// once: false when it was earned before.
    bool grantAchievement(std::string_view name);
    void showAchievementBadge(std::string_view name, Container& target, Point from, Point to);

    /// False on the one device that has too little memory for the achievements' music loops.
    [[nodiscard]] bool achSounds() const;

    /// Fits everything to the stage's size.
    void onResize();

private:
    struct Services;

    GameRoot& mRoot;
    std::string mCurrentLevel;
    std::string mLastScenePosition;
    Ref<Scene> mCurrentScene;
    Callback<DisplayObject&, std::string_view> mSceneLabels;
    Ref<Skritek> mSkritek;
    Ref<Inventory> mGuiInventory;
    Ref<Menu> mGuiMenu;
    Ref<Achievements> mAchievements;
    Ref<Hvezdy> mHvezdy;
    std::unique_ptr<Services> mServices;
    Scope mScope;
};

[[nodiscard]] inline Global& global() {
    return Global::instance();
}

} // namespace q3
