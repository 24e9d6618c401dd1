/*
 * Plays the game from outside as a user would: it sends touches, keys and window events, runs
 * frames, and looks at the game's state to see what came of them. The game moves on only while
 * frames are stepped, so the waiting methods share waitUntil, which steps until a condition holds.
 * Touches on objects go through bringIntoReach, which pans the camera when the object cannot be
 * touched yet, and then to mHand. giveUp reports a failure together with a description of the
 * game. show replaces the game's picture by a single timeline until goTo or another show ends it.
 */
#include "drive/Player.h"

#include "app/Application.h"
#include "drive/Sight.h"
#include "engine/display/Stage.h"
#include "game/core/FadeQuad.h"
#include "game/core/Scene.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "game/gui/menu/Menu.h"
#include "game/gui/saves/SaveScreen.h"
#include "game/saves/SaveSlots.h"
#include "platform/image/ImageCodec.h"
#include "state/Items.h"
#include "state/Levels.h"
#include "state/RecordValues.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kSwitchSeconds = 0.5;
constexpr double kMenuSlidingSeconds = 0.25;
constexpr int kPanAttempts = 8;
constexpr double kCameraSettlingSeconds = 0.75;
constexpr std::string_view kShown = "shown timeline";

/// What `show` puts on the stage. It blanks the game meanwhile, and takes the pack read for it along.
class Show final : public Container {
public:
    explicit Show(std::string_view ownPack) : mOwnPack(ownPack) {
        setName(kShown);
        // Not by visibility, which comes back with a lost context.
        global().quenlithRoot().setAlpha(0);
    }

    // Does nothing when no Show is on the stage, so goTo and show call it without asking first.
    static void end() {
        const Ref<Show> show = engine().stage().childByName(kShown).as<Show>();
        if (!show)
            return;
        // The Ref keeps the object alive after its removal, so mOwnPack can still be read below.
        // The picture goes before its pack does.
        show->removeAndDispose();
        assets().unloadLevel(show->mOwnPack);
        global().quenlithRoot().setAlpha(1);
    }

private:
    std::string mOwnPack;
};

} // namespace

Player::Player(PlayerOptions options) : mGame(std::move(options)) {}

void Player::start() {
    waitUntil("the title screen is built", [this] { return mGame.application().root().started(); });
}

void Player::restart() {
    mGame.relaunch();
    start();
}

void Player::set(std::string_view assignment) {
    assignField(states(), assignment);
}

void Player::addItem(std::string_view id) {
    if (std::ranges::count(Items::kCarried, id) == 0)
        fail("\"{}\" is not an item that the inventory can hold", id);
    global().guiInventory()->addItem(id, {}, Motion::AtOnce);
}

void Player::goTo(std::string_view level, std::string_view tag) {
    mGame.options().scenes.require(levelNamed(level).name);
    // Otherwise the game would stay at alpha 0 and the new scene unseen.
    Show::end();
    global().zatmeni(Fade::ToBlack, kSwitchSeconds, level, tag);
    waitForNextScene();
    if (global().currentLevel() != canonicalLevelName(level))
        giveUp(fmt::format("The game went elsewhere than to {}", level));
}

void Player::resume() {
    mHand.tap(reachPlanet());
    waitForNextScene();
}

Point Player::reachPlanet() {
    const auto sensors = global().sensors().all();
    const auto planet = std::ranges::find_if(sensors, [](const Ref<SensorQuad>& sensor) {
        return sensor->enabled() && sensor->cursor() == Cursor::Down;
    });
    if (global().currentLevel() != kSpaceLevel || planet == sensors.end())
        giveUp("There is no title screen with a planet to touch");
    return reach(**planet);
}

void Player::show(std::string_view pack, std::string_view timeline) {
    Show::end();
    global().qZatmivacka().stop();
    global().unloadScene();
    // isLoaded has to be asked before the preloading below, after which it would hold for this
    // pack too. Show learns the name only of a pack that was not loaded yet, so end() names for
    // unloading only what was read here.
    const Ref<Show> show = engine().stage().emplaceChild<Show>(assets().isLoaded(pack) ? "" : pack);

    const Level* level = findLevel(pack);
    for (const std::string_view name : level ? preloadGroup(*level) : std::vector{pack})
        assets().addAssetFileToPreload(name);
    bool read = false;
    // Declared after `read`, so it is destroyed first, also when the wait below fails; the
    // callback writes to `read`.
    Scope reading;
    assets().preloadFiles(reading, [&] { read = true; });
    waitUntil(fmt::format("the pack {} is read", pack), [&] { return read; });
    show->addChild(assets().getTimelineObject(timeline));
}

void Player::wait(double seconds) {
    waitFrames(framesIn(seconds));
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the frame count, so one that already holds costs no frame and
    // one met by the last frame still counts. A wait of 30 frames makes 30 steps and up to 31
    // tests.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (!engine().fatalError().empty())
            giveUp(fmt::format("The game broke down before {}", what));
        if (framesLeft <= 0)
            giveUp(
                fmt::format("Waited {} frames ({:g} s) in vain until {}", framesIn(seconds), seconds, what));
        mGame.step();
    }
}

void Player::waitForLevel(std::string_view level, double seconds) {
    const auto built = [&] {
        return global().currentScene() && global().currentLevel() == canonicalLevelName(level);
    };
    waitUntil(fmt::format("the level is {}", level), built, seconds);
}

void Player::waitForExit(std::string_view level, std::string_view tag, double seconds) {
    // Holds as soon as the game names the destination; the new scene is not waited for. The level
    // is compared as written, not by its canonical name as in waitForLevel.
    waitUntil(
        fmt::format("a fade leads to {}", level), [&] { return global().destination() == level; }, seconds);
    if (global().lastScenePosition() != tag)
        giveUp(fmt::format("The entry tag is \"{}\" instead of \"{}\"", global().lastScenePosition(), tag));
}

void Player::waitForNextScene() {
    // Holding the scene would keep it from being freed; every switch has frames without one.
    waitUntil("the scene is left", [] { return !global().currentScene(); });
    // Without the wait above, the old scene would meet this one at once.
    waitUntil("the next scene is built", [] { return static_cast<bool>(global().currentScene()); });
}

void Player::waitForFade(double seconds) {
    const FadeQuad& black = global().qZatmivacka();
    waitUntil(
        "the fade is over", [&] { return !black.visible() && !black.darkening(); }, seconds);
}

void Player::waitForHotspot(std::string_view name, double seconds) {
    waitUntil(
        fmt::format("the hotspot \"{}\" is enabled", name), [&] { return isEnabled(name); }, seconds);
}

void Player::waitForControl(double seconds) {
    waitUntil(
        "the gnome stands and takes orders", [this] { return hasControl(); }, seconds);
}

void Player::waitForArrival(int waypoint, double seconds) {
    // Being at the waypoint is not enough, as he may be only passing it. hasControl comes first
    // also because gnome() gives up where there is none.
    const auto arrived = [&] { return hasControl() && gnome().WPCurrentId() == waypoint; };
    waitUntil(fmt::format("the gnome stands at waypoint {} and takes orders", waypoint), arrived, seconds);
}

void Player::waitForItem(std::string_view id, double seconds) {
    waitUntil(
        fmt::format("the inventory holds {}", id), [&] { return hasItem(id); }, seconds);
}

DisplayObject& Player::target(std::string_view name) {
    // A hotspot goes before other objects of that name, and a disabled one gives up instead of
    // falling through to them.
    if (global().sensors().getSensor(name))
        return enabledHotspot(name);
    DisplayObject* named = findReachableObject(name);
    if (!named)
        giveUp(fmt::format("There is no hotspot \"{}\", and nothing on the stage is named so", name));
    return *named;
}

void Player::tapWhenReady(std::string_view hotspot, double seconds) {
    const auto ready = [&] { return isEnabled(hotspot) && (!scene().animSkret() || hasControl()); };
    waitUntil(fmt::format("the hotspot \"{}\" is enabled and the gnome takes orders", hotspot), ready,
              seconds);
    tap(hotspot);
}

void Player::walkTo(int waypoint, double seconds) {
    // Each of the three waits has the full time, so a walk may take up to three times `seconds`.
    // Where he stands already, nothing is tapped.
    waitForControl(seconds);
    if (gnome().WPCurrentId() != waypoint)
        tapWhenReady(fmt::format("P{}", waypoint), seconds);
    waitForArrival(waypoint, seconds);
}

void Player::drop(std::string_view item, std::string_view hotspot) {
    const Ref<SensorQuad> target = enabledHotspot(hotspot);
    const auto findTarget = [&] { return findDropPoint(*target); };
    // The target is brought in before the item is taken, because panning drags with the same hand.
    const Point aim = bringIntoReach(*target, findTarget);

    std::optional<Point> handle;
    const auto graspable = [&] {
        // Looked up anew at each test, so no pointer is kept across frames; `handle` is from the
        // very frame in which the wait ended.
        const DisplayObject* icon = findItem(item);
        return icon && (handle = findTouchPoint(*icon));
    };
    constexpr double kBarSlidingSeconds = 5;
    waitUntil(fmt::format("{} can be taken from the bar", item), graspable, kBarSlidingSeconds);
    mHand.press(*handle);
    mHand.glide({*handle, aim});
    // The camera may have moved meanwhile.
    const Point end = findTarget().value_or(aim);
    mHand.move(end);
    mHand.release(findTarget().value_or(end));
}

void Player::openMenu(std::string_view tab) {
    // The same button closes an open menu, so it is tapped only when the menu is shut.
    if (!global().guiMenu()->isOpen()) {
        tap(global().guiMenu()->btnHvezda());
        wait(kMenuSlidingSeconds);
    }
    tap(object(tab));
}

void Player::closeMenu() {
    if (global().guiMenu()->isOpen())
        tap(global().guiMenu()->btnHvezda());
    wait(kMenuSlidingSeconds);
}

void Player::saveInto(int slot) {
    openMenu(Menu::MENU_SAVE);
    tap(global().guiMenu()->saveScreen().slot(slot).thumbnail());
    if (!global().saveSlots().store().find(slot))
        giveUp(fmt::format("Nothing was saved into slot {}", slot));
    closeMenu();
}

void Player::loadFrom(int slot) {
    openMenu(Menu::MENU_LOAD);
    tap(global().guiMenu()->saveScreen().slot(slot).thumbnail());
    wait(kMenuSlidingSeconds);
    tap(object("btnOKLoad"));
    waitForNextScene();
}

Point Player::reach(std::string_view hotspot) {
    return reach(enabledHotspot(hotspot));
}

Point Player::reach(const DisplayObject& object) {
    return bringIntoReach(object, [&] { return findTouchPoint(object); });
}

Point Player::reach(const DisplayObject& object, Point fraction) {
    const auto find = [&]() -> std::optional<Point> {
        // Worked out at each attempt, since a pan moves it, and accepted only if touches() finds
        // the object there.
        const Point point = pointAt(object, fraction);
        return touches(point, object) ? std::optional(point) : std::nullopt;
    };
    return bringIntoReach(object, find, [&] { return whyUntouchable(object, pointAt(object, fraction)); });
}

Point Player::bringIntoReach(const DisplayObject& object, const std::function<std::optional<Point>()>& find,
                             const std::function<std::string()>& why) {
    // Frames run between the attempts, and the game may drop the object in them.
    const Ref<const DisplayObject> keepAlive(object);
    for (int attempt = 0;; ++attempt) {
        if (const std::optional<Point> point = find())
            return *point;
        const Ref<Scene>& scene = global().currentScene();
        // A pan moves only what lies in the scene; for a menu button or an item in the bar it is
        // useless. None is tried either while the picture darkens.
        const bool cameraMayHelp = scene && scene->contains(object) && !global().qZatmivacka().darkening();
        if (!cameraMayHelp || attempt == kPanAttempts)
            giveUp(
                fmt::format("Cannot reach \"{}\": {}", object.name(), why ? why() : whyUntouchable(object)));
        panToward(object);
        wait(kCameraSettlingSeconds);
    }
}

/// Does nothing while a script has the camera, which may yet bring the object in by itself.
void Player::panToward(const DisplayObject& object) {
    const std::optional<Point> start = findPanPoint();
    if (!start || !scene().camera().zoomEnabled())
        return;
    // Any shorter, and the drag might count as a tap.
    constexpr double kShortestDrag = 60;
    // The finger moves as far as the object's centre is from the stage's, and the picture follows
    // it: on a stage of 1920 by 1080, a centre at (2100, 540) gives a drag of 1140 to the left.
    const Point way = engine().stage().size() * 0.5 - object.bounds(nullptr).center();
    if (way.length() >= kShortestDrag)
        mHand.drag({*start, *start + way});
}

DisplayObject& Player::object(std::string_view name) const {
    DisplayObject* found = findObject(name);
    if (!found)
        giveUp(fmt::format("Nothing on the stage is named \"{}\"", name));
    return *found;
}

void Player::resize(PixelSize size) {
    mGame.window().post(ResizeEvent{size});
    mGame.step();
}

void Player::loseContext() {
    mGame.window().post(WindowNotice::ContextLost);
    // This frame takes in the loss. Without it, stageRunning might still hold and the wait would
    // end at once.
    mGame.step();
    waitUntil("the textures are back", [] { return engine().stageRunning(); });
}

void Player::screenshot(const std::string& pngPath) {
    savePng(screenshot(), pngPath);
}

Scene& Player::scene() const {
    if (!global().currentScene())
        giveUp("There is no scene");
    return *global().currentScene();
}

Skritek& Player::gnome() const {
    if (!scene().animSkret())
        giveUp("The scene has no gnome");
    return *scene().animSkret();
}

SensorQuad& Player::hotspot(std::string_view name) const {
    const Ref<SensorQuad> sensor = global().sensors().getSensor(name);
    if (!sensor)
        giveUp(fmt::format("There is no hotspot \"{}\"", name));
    return *sensor;
}

SensorQuad& Player::enabledHotspot(std::string_view name) const {
    SensorQuad& sensor = hotspot(name);
    if (!sensor.enabled())
        giveUp(fmt::format("The hotspot \"{}\" is disabled", name));
    return sensor;
}

bool Player::isEnabled(std::string_view hotspot) const {
    // A missing hotspot counts as disabled, so a wait may begin before the scene adds it.
    const Ref<SensorQuad> sensor = global().sensors().getSensor(hotspot);
    return sensor && sensor->enabled();
}

bool Player::hasItem(std::string_view id) const {
    return std::ranges::count(states().items, id) > 0;
}

bool Player::hasAchievement(std::string_view name) const {
    return states().hasAchievement(name);
}

bool Player::hasControl() const {
    const Ref<Scene>& scene = global().currentScene();
    const Skritek* gnome = scene ? scene->animSkret() : nullptr;
    if (!gnome || global().qZatmivacka().darkening())
        return false;
    // Where he never stands on a waypoint, his being enabled is all there is to it.
    if (rulesOf(global().currentLevel()).offTheWalkGraph)
        return gnome->enabled();
    // Idle alone is not enough: he must also be allowed to walk and have no firstWaypoint()
    // pending.
    return !gnome->cannotWalk() && gnome->walkType() == WalkType::Idle && !gnome->firstWaypoint();
}

bool Player::hasControlOrNoGnome() const {
    const Ref<Scene>& scene = global().currentScene();
    return scene && (!scene->animSkret() || hasControl());
}

// Callers go on to use what they have just found missing, so `fail` must not return.
void Player::giveUp(std::string_view problem) const {
    // Copies the errors without taking them, so a test can still read them later. They cover all
    // runs, so the first may be older than the last restart.
    const std::vector<std::string> errors = mGame.errors();
    fail("{}\n{}{}", problem, describeGame(), errors.empty() ? "" : "\n  first error: " + errors.front());
}

} // namespace q3
