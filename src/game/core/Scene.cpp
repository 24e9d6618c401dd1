/*
 * The base of a level's scene: it sets up camera, touch and inventory, and takes them down again.
 * The constructor starts the fade from black, `onInit` connects input and waits a frame, and
 * `startLevel` then begins the per-frame updates. Nearly everything is tied to the scene's scope,
 * so closing that in `dispose` ends it. The zoom passes from one scene to the next through the
 * saved state.
 */
#include "game/core/Scene.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "game/core/Global.h"
#include "game/core/Screen.h"
#include "game/core/Sensors.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "state/Items.h"
#include "state/Levels.h"
#include "state/States.h"

#include <charconv>
#include <cmath>

namespace q3 {

namespace {

constexpr double kFadeInSeconds = 1.5;
constexpr double kStoredMusicFadeSeconds = 2;
constexpr double kNarrowScreenZoom = 0.64;
constexpr std::string_view kBackdrop = "BG";

/// The number after the first "P" that has one.
std::optional<int> waypointOf(std::string_view name) {
    // In "PathP12" the first P has no digits after it, so the search goes on and finds 12. Reading
    // stops at the first character that is no digit: "P3x" gives 3. Only a capital P counts.
    for (auto at = name.find('P'); at != std::string_view::npos; at = name.find('P', at + 1)) {
        unsigned waypoint = 0;
        if (std::from_chars(name.data() + at + 1, name.data() + name.size(), waypoint).ec == std::errc{})
            return static_cast<int>(waypoint);
    }
    return {};
}

void presentInventory(Inventory& bar) {
    if (const Ref<Item> jing = bar.getItem(Items::jing)) {
        if (keepsJingJang(global().currentLevel(), states()))
            jing->setAlpha(1);
        else
            bar.removeItem(Items::jing, Motion::AtOnce);
    }
    bar.show(Motion::AtOnce, Showing::Forced);
}

} // namespace

Scene::Scene() : mCamera(scope(), engine().stage().size()), mHasInventory(global().guiInventory()) {
    global().zatmeni(Fade::FromBlack, kFadeInSeconds);
}

Scene::~Scene() = default;

void Scene::onInit() {
    mInitialised = true;
    const Screen& screen = global().screen();
    // With a DPI scale of 0.5 the first factor is 0.75; a screen below full HD brings that down to
    // 0.48.
    mCamera.zoomFactor =
        (0.5 + 0.5 * screen.scaleByDPIinPercent()) * (screen.fullHD() ? 1 : kNarrowScreenZoom);
    // Both values start at the zoom that the last scene left in `dispose`.
    mCamera.spring.scalePercent = mCamera.spring.focusZoom = states().lastSceneZoom;
    initFocus();

    // Needs a parent, so the scene must be on the display tree before `onInit`.
    Ref<Container>(parent())->touched.connect(scope(),
                                              [this](TouchEvent& event) { mGestures.onTouch(event, *this); });
    engine().wheelTurned.connect(scope(),
                                 [this](int lines) { mGestures.onMouseWheelEvent(lines, animSkretLayer()); });
    // Runs once, as it cancels itself before the level starts. By then the rest of `onInit`, with
    // the backdrop, the inventory and the music, is done.
    mFirstFrame = DisplayObject::onEnterFrame(scope(), [this](double) {
        mFirstFrame.cancel();
        startLevel();
    });

    addQuadSensor(*this, kBackdrop, {-kGameCenter.x, -kGameCenter.y, kGameWidth, kGameHeight});
    if (mHasInventory)
        presentInventory(*global().guiInventory());
    resumeStoredMusic();
}

void Scene::startLevel() {
    DisplayObject::onEnterFrame(scope(), [this](double passedTime) { onEnterFrame(passedTime); });
}

void Scene::dispose() {
    // Leaving the parent may drop the last other reference, and the code after it still uses the
    // scene.
    const Ref<Scene> keepAlive(this);
    if (scope().closed())
        return;
    // Closed first, so that no callback of the scene runs on a half-disposed one; a closed scope
    // also makes a second call return early.
    scope().close();
    mAnimSkret = nullptr;
    mAnimSkretLayer = nullptr;
    mRipples.clear();
    global().sounds().stopFletna();
    if (const Ref<Fletna> flute = global().guiFletna()) {
        flute->reset();
        flute->setGlow(false);
    }
    // A scene that was never initialised has not taken over the stored zoom, and a NaN would spoil
    // it for the next scene.
    if (mInitialised && !std::isnan(mCamera.spring.focusZoom))
        states().lastSceneZoom = mCamera.spring.focusZoom;
    removeFromParent();
    emptyTimelines(*this);
    Container::dispose();
}

void Scene::onResize() {
    mCamera.resize(engine().stage().size());
    // Reads the fit that the camera has just worked out, so it has to follow the camera's resize.
    initFocus();
    updateParalax(0);
}

void Scene::updateParalax(double) {
    mCamera.updateBounds();
}

void Scene::onPlayFlueteComplete(int) {
    mCamera.setZoomEnabled(true);
}

void Scene::addBoky() {
    global().autosave(Autosave::Forced);
    addChild(mCovers.layerBoky());
}

Container* Scene::animSkretLayer() {
    // Looked up once and then kept, so the layer stays the same even if the gnome gets another
    // parent.
    if (!mAnimSkretLayer && mAnimSkret)
        mAnimSkretLayer = mAnimSkret->parent();
    return mAnimSkretLayer.get();
}

void Scene::focusOnPoint(Point point, Pace pace) {
    if (!mCamera.steerable() || mCamera.dragging() || !animSkretLayer())
        return;
    // The camera takes the shift of the layer, not the point itself: with the pivot at (0, 0), the
    // point (300, 50) gives (-300, -50). The check above has also filled `mAnimSkretLayer`.
    mCamera.follow(mAnimSkretLayer->pivot() - point);
    if (pace == Pace::Slow)
        mCamera.slowToWalk();
}

void Scene::setPositionFocusOnSkritek() {
    if (mAnimSkret && mAnimSkret->parent() && animSkretLayer() && !mCamera.dragging())
        mCamera.centerOn(mAnimSkretLayer->pivot() - mAnimSkret->getPosition(*mAnimSkretLayer));
}

void Scene::focusOnSkritek(Motion motion) {
    if (!mAnimSkret || !mAnimSkret->parent())
        return;
    setPositionFocusOnSkritek();
    // A gnome that can't be seen gives the eye nothing to follow, so the camera jumps.
    if (motion == Motion::AtOnce || !mAnimSkret->visible())
        mCamera.jumpToFocus();
}

ISensor& Scene::addQuadSensor(Container& target, std::string_view name, const Rect& area) {
    // A sensor that is already known by this name is used again, with its area, cursor and state
    // set anew.
    Ref<ISensor> sensor = global().sensors().getSensor(name);
    if (!sensor)
        sensor = make<SensorQuad>(name, area);
    sensor->setArea(area);
    sensor->setEnabled(true);
    sensor->setCursor(name == kBackdrop ? Cursor::Auto : Cursor::Button);
    // Overrides the cursor chosen above: a sensor named "P4" gets the walking cursor and the
    // number 4.
    if (const auto waypoint = waypointOf(name)) {
        sensor->setCursor(Cursor::Walk);
        sensor->setNumId(*waypoint);
    }
    global().sensors().addSensor(*sensor);
    target.addChild(sensor);
    return *sensor;
}

void Scene::removeQuadSensor(std::string_view name) {
    if (const auto sensor = global().sensors().getSensor(name))
        sensor->removeAndDispose();
}

Ref<DisplayObject> Scene::addAnimation(Container& target, std::string_view id, Point position, Point scale,
                                       double rotation) {
    const auto object = assets().getTimelineObject(id);
    object->setPosition(position);
    object->setScale(scale.x, scale.y);
    object->setRotation(rotation);
    object->setName(id);
    target.addChild(object);
    return object;
}

void Scene::updateFocus() {
    mRipples.turn();
    mCamera.updateFocus();
}

void Scene::emptyTimelines(Container& tree) {
    // Loops over a copy, which keeps the children alive and the loop valid while branches are
    // emptied. The deepest timelines are emptied first; plain containers are only walked through
    // and keep their children.
    for (const Ref<DisplayObject>& child : std::vector(tree.children()))
        if (const auto branch = child.as<Container>(); branch && !branch->shared())
            emptyTimelines(*branch);
    if (dynamic_cast<TimelineObject*>(&tree))
        tree.disposeChildren();
}

void Scene::initFocus() {
    setPosition(mCamera.fit.stageCenterX, mCamera.fit.stageCenterY);
    setScale(mCamera.fit.minScale);
}

void Scene::resumeStoredMusic() {
    States& state = states();
    if (state.musicName.empty() || !assets().existsSoundByName(state.musicName))
        return;
    // Taking the name out of the state makes the music resume only once: the next scene finds it
    // empty. A name without a sound stays where it is.
    global().music().playMusic(std::exchange(state.musicName, {}), kStoredMusicFadeSeconds, state.musicVolume,
                               state.musicStart);
}

} // namespace q3
