/*
 * Passes what happens in a scene on to its features. Each overridden hook of the base scene emits
 * a cue in mCues, with the label, hotspot, item or waypoint it concerns, and features react to the
 * cues instead of overriding hooks. Touches first go through the tap rule, which decides between a
 * plain tap and an order to walk. The class also keeps the list of layers with their weights and
 * places them from the camera's view at each layout. finishInit comes after the layers and the
 * gnome are set up, because it runs the first layout.
 */
#include "scenes/kit/ScriptedScene.h"

#include "assets/Assets.h"
#include "assets/LabelHandlers.h"
#include "engine/input/TouchEvent.h"
#include "game/core/FadeQuad.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "game/gui/IItem.h"
#include "scenes/kit/Cues.h"
#include "scenes/kit/Services.h"

namespace q3 {

namespace {

/// A disabled hotspot takes no new touches, so a finger that moves or lifts on it pressed it while it was
/// enabled: the rest of that touch still reaches it, for a drag to end where it began.
bool carriesPress(const TouchEvent& event, const ISensor& hotspot) {
    return event.find(hotspot, TouchPhase::Moved) || event.find(hotspot, TouchPhase::Ended);
}

} // namespace

// Scene is the first base and so is complete before Feature is constructed; that is why its scope
// can be handed over here.
ScriptedScene::ScriptedScene() : Feature(*this, Scene::scope()), mCues(std::make_unique<Cues>()) {}

ScriptedScene::~ScriptedScene() = default;

Container& ScriptedScene::addLayer(std::string_view timeline, const Parallax& weights) {
    return addLayer(assets().getTimelineObject(timeline, Touchable::Yes), weights);
}

Container& ScriptedScene::addLayer(const Ref<Container>& layer, const Parallax& weights) {
    layer->setPivot(kGameCenter);
    addChild(layer);
    mLayers.push_back({layer, weights});
    return *layer;
}

void ScriptedScene::removeLayer(Container& layer) {
    // Holds the layer while its entries are taken out of mLayers and mFramedLayer, since the calls
    // further down still use it.
    const Ref<Container> removed(layer);
    std::erase_if(mLayers, [&](const Layer& entry) { return entry.object == removed; });
    if (mFramedLayer == removed)
        mFramedLayer = nullptr;
    emptyTimelines(*removed);
    removed->removeAndDispose();
}

ISensor& ScriptedScene::addHotspot(Container& layer, const Hotspot& hotspot) {
    ISensor& sensor = addQuadSensor(layer, hotspot.name, hotspot.area);
    sensor.setEnabled(hotspot.state == Enabled);
    sensor.setRotation(hotspot.rotation);
    if (hotspot.cursor)
        sensor.setCursor(*hotspot.cursor);
    return sensor;
}

void ScriptedScene::addHotspots(Container& layer, std::span<const Hotspot> hotspots) {
    for (const Hotspot& hotspot : hotspots)
        addHotspot(layer, hotspot);
}

void ScriptedScene::setWalkHotspotsEnabled(bool enabled) {
    // The choice goes by isWalkCursor and not by mTapRule, so other settings of the tap rule do
    // not change which hotspots are switched.
    for (const auto& hotspot : sensors().all())
        if (isWalkCursor(hotspot->cursor()))
            sensors().setSensorEnabled(hotspot->name(), enabled);
}

Skritek& ScriptedScene::takeGnome(Container& cameraLayer) {
    Skritek& taken = takeGnome();
    setAnimSkretLayer(cameraLayer);
    return taken;
}

Skritek& ScriptedScene::takeGnome() {
    Skritek& taken = gnome();
    setAnimSkret(&taken);
    // The gnome's arrivals and departures become the enter and leave cues. A departure also
    // carries the waypoint he is heading for, which lets a feature tell the directions apart.
    taken.init(
        scope(), [this](std::string_view label) { mCues->enter.emit(label); },
        [this](std::string_view label, int toWaypoint) { mCues->leave.emit(label, toWaypoint); });
    taken.setOnWPActionCallback(
        scope(), [this](int waypoint, std::string_view action) { onWPAction(waypoint, action); });
    return taken;
}

void ScriptedScene::finishInit(Container& framedLayer, const CoverOptions& options) {
    // Set before the first layout at the end, which moves the covers only when there is a framed
    // layer.
    frameLayer(framedLayer);
    addBoky();
    if (options.top == TopCover::Removed)
        covers().removeTop();
    if (options.bottom)
        covers().putBottomInto(options.bottom->layer, options.bottom->at);
    updateParalax(0);
}

void ScriptedScene::finishInit(Unframed) {
    updateParalax(0);
}

void ScriptedScene::dispose() {
    // Handlers of the closing cue and the base's disposal may drop the last other reference to the
    // scene. The cue comes first, so that its handlers run before the base takes the scene apart.
    const Ref<Scene> keepAlive(this);
    mCues->closing.emit();
    Scene::dispose();
}

void ScriptedScene::startLevel() {
    mCues->firstFrame.emit();
    Scene::startLevel();
}

void ScriptedScene::onEnterFrame(double passedTime) {
    // The frame cue comes last, so its handlers find the layers already placed for this frame.
    updateFocus();
    updateParalax(passedTime);
    mCues->frame.emit(passedTime);
}

void ScriptedScene::onResize() {
    Scene::onResize();
    mCues->resized.emit();
}

void ScriptedScene::updateParalax(double passedTime) {
    // One view serves all layers, so they cannot drift apart within a layout. Handlers of the
    // layout cue get the same view once the layers and covers stand. With fixed bounds the base's
    // own step is left out.
    const CameraView view = camera().view();
    for (const Layer& layer : mLayers)
        view.place(*layer.object, layer.weights);
    if (mFramedLayer)
        covers().follow(*mFramedLayer);
    mCues->layout.emit(view);
    if (!mBoundsFixed)
        Scene::updateParalax(passedTime);
}

void ScriptedScene::onTouchSensor(TouchEvent& event) {
    // A handler of one of the cues below may close the scene, and this method still uses its
    // members afterwards.
    const Ref<Scene> keepAlive(this);
    const auto hotspot = Ref<DisplayObject>(event.currentTarget()).cast<ISensor>();
    if (!hotspot->enabled() && !carriesPress(event, *hotspot))
        return;
    const Touch* began = event.find(*hotspot, TouchPhase::Began);
    // The tap rule learns of the press before any handler does, because it judges the end of the
    // touch by it.
    if (began)
        mTapRule.press(event, *began);
    mCues->touch.emit(hotspot->name(), event);
    if (began)
        mCues->press.emit(hotspot->name(), *began);
    // A disabled hotspot gets no further than the touch cue when its finger lifts. It is asked
    // again below because a handler may have switched it off during this very event.
    const Touch* ended = event.find(*hotspot, TouchPhase::Ended);
    // A finger that was down before a fade to black began must not undo what that fade leads to.
    if (ended && !ended->cancelled && hotspot->enabled() && !global().qZatmivacka().darkening())
        onTouchEnded(*hotspot, *ended);
}

// A hotspot that does not walk, or any while the rule cannot detect a walk change, gets release
// and then, if the touch was a tap, tap. A walking one gets no release: a touch that is no walk
// tap is dropped, a negative id goes out as walkTap, and other ids become an order to the gnome.
void ScriptedScene::onTouchEnded(ISensor& hotspot, const Touch& touch) {
    if (!mTapRule.walks(hotspot.cursor()) || !mTapRule.canDetectWalkChange()) {
        mCues->release.emit(hotspot.name(), touch);
        if (mTapRule.isTap(touch))
            mCues->tap.emit(hotspot.name(), touch);
    } else if (!mTapRule.isWalkTap(touch)) {
        return;
    } else if (hotspot.numId() < 0) {
        mCues->walkTap.emit(hotspot.name(), touch);
    } else {
        // For id 7 the handlers are asked first. If one sets taken, the gnome hears nothing;
        // otherwise he is sent the press of 7.
        bool taken = false;
        mCues->walkOrder.emit(hotspot.numId(), taken);
        if (!taken)
            gnome().onSensorPressed(hotspot.numId());
    }
}

bool ScriptedScene::onItemReleased(IItem& item, ISensor& target) {
    // The answer comes back through taken: it stays false unless a handler of this item's name
    // sets it.
    const Ref<Scene> keepAlive(this);
    bool taken = false;
    mCues->drop.emit(item.name(), Drop{item, target}, taken);
    return taken;
}

void ScriptedScene::onItemDrag(IItem& item) {
    mCues->pickUp.emit(item.name(), item);
}

// A label handler also where the scene's own timers and players send the label.
void ScriptedScene::onAnimLabel(DisplayObject* anim, std::string_view label) {
    // Declared before keepAlive and so destroyed after it: the mark still holds if letting go of
    // that reference destroys the scene.
    const LabelHandlerRunning running;
    const Ref<Scene> keepAlive(this);
    mCues->label.emit(label, anim);
}

void ScriptedScene::onAddNamedObject(DisplayObject& object) {
    mCues->placed.emit(object.name(), &object);
}

void ScriptedScene::onPlayFlueteComplete(int waypoint) {
    // The base does its own part before the features hear of it; the two listening hooks below
    // only emit.
    Scene::onPlayFlueteComplete(waypoint);
    mCues->playComplete.emit(waypoint);
}

void ScriptedScene::onListenFlueteEnding(int waypoint) {
    mCues->listenEnding.emit(waypoint);
}

void ScriptedScene::onListenFlueteComplete(int waypoint) {
    mCues->listenComplete.emit(waypoint);
}

void ScriptedScene::onWPAction(int wpId, std::string_view action) {
    mCues->action.emit(action, wpId);
}

void ScriptedScene::onMusicEnded(std::string_view name) {
    mCues->musicEnd.emit(name);
}

void ScriptedScene::onContinueMusic() {
    mCues->musicDue.emit();
}

} // namespace q3
