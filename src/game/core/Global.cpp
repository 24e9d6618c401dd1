/*
 * Builds the game's services, hands them out by reference and keeps what is current, such as the
 * level, the scene and the gnome. Music events arrive through callbacks wired in the constructor
 * and go on to the current scene. Fades and changes of scene are passed to the scene switch. The
 * bar, the menu and the scene are set from outside, so the resize handler checks for each before
 * it passes the new size on.
 */
#include "game/core/Global.h"

#include "assets/Assets.h"
#include "effects/stars/Hvezdy.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/display/Stage.h"
#include "game/core/Autosaver.h"
#include "game/core/Cursors.h"
#include "game/core/FadeQuad.h"
#include "game/core/GameRoot.h"
#include "game/core/LoaderLogo.h"
#include "game/core/Scene.h"
#include "game/core/SceneSwitch.h"
#include "game/core/Screen.h"
#include "game/core/Sensors.h"
#include "game/core/TouchFeedback.h"
#include "game/core/help/HelpPuzzle.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/MovieLoops.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "game/gui/achievements/Achievement.h"
#include "game/gui/achievements/Achievements.h"
#include "game/gui/menu/Menu.h"
#include "game/saves/SaveSlots.h"
#include "game/system/SystemExtension.h"
#include "platform/Window.h"
#include "state/States.h"

#include <algorithm>

namespace q3 {

// Members are built in the order they stand in, and some take a reference to an earlier one: the
// atmosphere loops need the sounds, the logo needs the screen, the black quad needs the logo. Keep
// each below what it uses. While this is built `mServices` is not set yet, so an initialiser may
// ask Global for the root but not for a service.
struct Global::Services {
    Global& global;
    Window& window = engine().platform().window;

    Music music{};
    Sounds sounds{};
    AtmoLoops atmoLoops{sounds};
    MovieLoops movieLoops{};
    Sensors sensors{};
    Screen screen{window.deviceFacts().operatingSystem};
    Cursors cursors{window, engine().touches()};
    TouchFeedback touchFeedback{engine().touches()};
    LoaderLogo loaderLogo{global.quenlithRoot(), screen};
    FadeQuad fadeQuad{global.quenlithRoot(), loaderLogo};
    SceneSwitch sceneSwitch{global};
    Autosaver autosaver{};
    SaveSlots saveSlots{engine().platform().storage, engine().now()};
    HelpPuzzle helpPuzzle{};
    SystemExtension systemExtension{engine()};
};

Global::Global(GameRoot& root) : mRoot(root), mServices(std::make_unique<Services>(*this)) {
    music().onMusicEnded.set(mScope, [this](std::string_view name) {
        // The copy keeps the scene alive through its handler, even if that replaces
        // `mCurrentScene`.
        if (const Ref<Scene> scene = mCurrentScene)
            scene->onMusicEnded(name);
    });
    music().onContinueMusic.set(mScope, [this] {
        if (const Ref<Scene> scene = mCurrentScene; scene && !mGuiMenu->isOpen())
            scene->onContinueMusic();
        else
            music().postponeContinue();
    });
    autosaver().due.connect(mScope, [this] { saveSlots().saveResume(); });
}

// Members are destroyed in reverse order, so `mServices` goes before `mSkritek` and
// `mCurrentScene` let go of their objects. That is why scene, gnome and root are disposed by hand,
// while the services still stand.
Global::~Global() {
    // What is disposed here still calls the services.
    guarded([this] { unloadScene(); });
    if (const Ref<Skritek> gnome = mSkritek)
        guarded([&] { gnome->dispose(); });
    guarded([this] { mRoot.removeAndDispose(); });
}

// clang-format off
Music& Global::music() { return mServices->music; }
Sounds& Global::sounds() { return mServices->sounds; }
AtmoLoops& Global::atmoLoops() { return mServices->atmoLoops; }
MovieLoops& Global::movieLoops() { return mServices->movieLoops; }
Sensors& Global::sensors() { return mServices->sensors; }
Screen& Global::screen() { return mServices->screen; }
Cursors& Global::cursors() { return mServices->cursors; }
TouchFeedback& Global::touchFeedback() { return mServices->touchFeedback; }
LoaderLogo& Global::loaderLogo() { return mServices->loaderLogo; }
Autosaver& Global::autosaver() { return mServices->autosaver; }
SaveSlots& Global::saveSlots() { return mServices->saveSlots; }
HelpPuzzle& Global::helpPuzzle() { return mServices->helpPuzzle; }
SystemExtension& Global::systemExtension() { return mServices->systemExtension; }
FadeQuad& Global::qZatmivacka() { return mServices->fadeQuad; }
// clang-format on

void Global::setGuiInventory(const Ref<Inventory>& bar) {
    mGuiInventory = bar;
}

Ref<Fletna> Global::guiFletna() const {
    return mGuiInventory ? &mGuiInventory->guiFletna() : nullptr;
}

void Global::setGuiMenu(const Ref<Menu>& menu) {
    mGuiMenu = menu;
}

Achievements& Global::achievements() {
    if (!mAchievements)
        mAchievements = make<Achievements>();
    return *mAchievements;
}

void Global::setCurrentLevel(std::string_view name) {
    mCurrentLevel = name;
    music().setLevel(mCurrentLevel);
}

void Global::setCurrentScene(const Ref<Scene>& scene) {
    mCurrentScene = scene;
    if (!scene)
        return mSceneLabels.clear();
    // The callback holds a plain reference, so it does not keep the scene alive. It is tied to the
    // scene's own scope, which `Scene::dispose` closes.
    mSceneLabels.set(scene->scope(), [&scene = *scene](DisplayObject& sender, std::string_view label) {
        scene.onAnimLabel(&sender, label);
    });
}

Skritek& Global::getSkretAnim() {
    if (!mSkritek)
        mSkritek = make<Skritek>();
    return *mSkritek;
}

Hvezdy& Global::getHvezdy() {
    if (!mHvezdy) {
        mHvezdy = make<Hvezdy>();
        // `Scene::emptyTimelines` does not descend into shared containers, so a scene that goes
        // leaves the sky's timelines filled.
        mHvezdy->markShared();
    }
    mHvezdy->setPosition(engine().stage().size() * 0.5);
    return *mHvezdy;
}

void Global::zatmeni(Fade fade, double seconds, std::string_view level, std::string_view tag, Atmo atmo) {
    mServices->sceneSwitch.zatmeni(fade, seconds, level, tag, atmo);
}

const std::string& Global::destination() const {
    return mServices->sceneSwitch.destination();
}

void Global::loadScene(std::string_view level) {
    mServices->sceneSwitch.loadScene(level);
}

void Global::unloadScene() {
    mServices->sceneSwitch.unloadScene();
}

void Global::autosave(Autosave mode) {
    autosaver().autosave(mode);
}

double Global::getCurrentGameTime() const {
    // With a `gameTime` of 600000, a `gameTimeSinceLoad` of 5000 and the engine's clock at 65000
    // this gives 660000: the stored time plus the 60000 that the clock has run past the mark.
    return states().gameTime - states().gameTimeSinceLoad + engine().now();
}

bool Global::addAchievement(std::string_view name, Container& target, Point from, Point to) {
    if (!grantAchievement(name))
        return false;
    showAchievementBadge(name, target, from, to);
    return true;
}

bool Global::grantAchievement(std::string_view name) {
    if (states().hasAchievement(name))
        return false;
    achievements().add(name);
    mGuiMenu->enableMenuByName(Menu::MENU_ACHIEVEMENT);
    // Must come before the autosave, or the save could miss the new achievement.
    states().achievements.emplace_back(name);
    autosave(Autosave::Forced);
    return true;
}

void Global::showAchievementBadge(std::string_view name, Container& target, Point from, Point to) {
    // The badge gets its flight as an offset from the start: from (100, 50) to (300, 20) is (200,
    // -30). It lives in the scene's scope, or in Global's when there is no scene.
    make<Achievement>(mCurrentScene ? mCurrentScene->scope() : mScope, name, to - from)
        ->addToTarget(target, from);
    assets().getSoundByName("Univerzal/AchievementPrilet")->play();
}

// The comma ends the model number: "iPhone7,2" matches, "iPhone17,1" does not.
bool Global::achSounds() const {
    return mServices->window.deviceFacts().operatingSystem.find("iPhone7,") == std::string::npos;
}

void Global::onResize() {
    // Comes first because the cursor's size below is chosen from the new scale; a scale of exactly
    // 1 gives the small cursor.
    screen().resize(engine().stage().size(), mServices->window.deviceFacts().dpi);
    if (mGuiInventory)
        mGuiInventory->onResize();
    if (mGuiMenu)
        mGuiMenu->onResize();
    if (const Ref<Scene> scene = mCurrentScene)
        scene->onResize();
    qZatmivacka().fitStage();
    cursors().updateNativeCursor(screen().scale() > 1 ? CursorSize::Large : CursorSize::Small);
    loaderLogo().center();
}

} // namespace q3
