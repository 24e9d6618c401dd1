/*
 * Connects a feature's handlers to the scene's cues and ties every connection, delay and tween to
 * the feature's scope, so that they end with the scene or with the part the feature was made in.
 * Registering by label, placed name, hotspot or walk label also records the names under the
 * feature's type. The scene's cues later call the handlers, and offers pass through a shared flag
 * that stops them at the first taker.
 */
#include "scenes/kit/Feature.h"

#include "engine/time/Delay.h"
#include "game/gnome/Skritek.h"
#include "scenes/kit/Cues.h"
#include "scenes/kit/ScenePart.h"
#include "scenes/kit/ScriptedScene.h"
#include "scenes/kit/Services.h"

#include <algorithm>

namespace q3 {

namespace {

template <class Function, class... Args>
void listen(NamedSignal<Args...>& signal, Scope& owner, const Names& names, const Function& handler) {
    // `named[name]` creates the signal when it is missing, so the order of registering and
    // emitting names does not matter here. A name listed twice is connected twice, and its handler
    // then runs twice.
    for (const std::string& name : names.list)
        signal.named[name].connect(owner, handler);
}

/// Passes an offer to the handler unless an earlier one has taken it.
template <class Offer>
auto ifUntaken(const Handler<Offer, bool>& handler) {
    // The `||` skips `take` once the flag is set. If the first of two handlers returns true, the
    // second is never asked; if it returns false, the flag stays false and the second gets the
    // offer.
    return [take = handler.call](Offer offer, bool& taken) { taken = taken || take(offer); };
}

} // namespace

// `mPart` is null unless a part is opening at this moment, so the moment of construction decides
// how long the feature's handlers live. `mScope` is chosen by reading `mPart`, which must
// therefore stay declared before it.
Feature::Feature(ScriptedScene& scene)
    : mScene(scene), mPart(scene.mOpening), mScope(mPart ? *mPart->mContent : scene.scope()) {}

Camera& Feature::camera() const {
    return mScene.camera();
}

void Feature::onLabel(const Names& labels, const ObjectHandler& handler) {
    note(NameKind::Label, labels);
    listen(cues().label, mScope, labels, handler.call);
}

// There is no name to record for a handler that hears all of them, so nothing is noted.
void Feature::onAnyLabel(std::function<void(std::string_view, DisplayObject*)> handler) {
    cues().label.any.connect(mScope, std::move(handler));
}

void Feature::onPlaced(const Names& names, const ObjectHandler& handler) {
    note(NameKind::Placed, names);
    listen(cues().placed, mScope, names, handler.call);
}

void Feature::onAnyPlaced(std::function<void(std::string_view, DisplayObject*)> handler) {
    cues().placed.any.connect(mScope, std::move(handler));
}

void Feature::onTouch(const Names& hotspots, const std::function<void(TouchEvent&)>& handler) {
    note(NameKind::Hotspot, hotspots);
    listen(cues().touch, mScope, hotspots, handler);
}

void Feature::onPress(const Names& hotspots, const Handler<const Touch&>& handler) {
    note(NameKind::Hotspot, hotspots);
    listen(cues().press, mScope, hotspots, handler.call);
}

void Feature::onAnyPress(std::function<void(std::string_view, const Touch&)> handler) {
    cues().press.any.connect(mScope, std::move(handler));
}

void Feature::onRelease(const Names& hotspots, const Handler<const Touch&>& handler) {
    note(NameKind::Hotspot, hotspots);
    listen(cues().release, mScope, hotspots, handler.call);
}

void Feature::onTap(const Names& hotspots, const Handler<const Touch&>& handler) {
    note(NameKind::Hotspot, hotspots);
    listen(cues().tap, mScope, hotspots, handler.call);
}

void Feature::onWalkOrder(const Handler<int, bool>& handler) {
    cues().walkOrder.connect(mScope, ifUntaken(handler));
}

void Feature::onWalkTap(const Names& hotspots, const Handler<const Touch&>& handler) {
    note(NameKind::Hotspot, hotspots);
    listen(cues().walkTap, mScope, hotspots, handler.call);
}

void Feature::onEnter(const Names& walkLabels, const std::function<void()>& handler) {
    note(NameKind::WalkLabel, walkLabels);
    listen(cues().enter, mScope, walkLabels, handler);
}

void Feature::onLeave(const Names& walkLabels, const Handler<int>& handler) {
    note(NameKind::WalkLabel, walkLabels);
    listen(cues().leave, mScope, walkLabels, handler.call);
}

void Feature::onAnyEnter(std::function<void(std::string_view)> handler) {
    cues().enter.any.connect(mScope, std::move(handler));
}

void Feature::onAnyLeave(std::function<void(std::string_view, int)> handler) {
    cues().leave.any.connect(mScope, std::move(handler));
}

void Feature::faceAt(const Names& walkLabels, int direction) {
    onEnter(walkLabels, [direction] { gnome().requirePoseDirection = direction; });
    // Without this reset the direction would still be required after he has left the label.
    onLeave(walkLabels, [] { gnome().requirePoseDirection = 0; });
}

void Feature::onAction(const Names& actions, const Handler<int>& handler) {
    listen(cues().action, mScope, actions, handler.call);
}

void Feature::act(std::string_view action) {
    // Goes straight to the scene without any walk, so a handler must cope with -1 as its waypoint
    // when he is under way.
    mScene.onWPAction(gnome().positionId(), action);
}

// A result of false is no failure: the action is still to come. If he stands at 4, `actAt(4, ...)`
// has run the action by the time it returns true, while `actAt(7, ...)` returns false and leaves
// it to the walk.
bool Feature::actAt(int waypoint, std::string_view action) {
    const bool there = gnome().positionId() == waypoint;
    if (there)
        mScene.onWPAction(waypoint, action);
    else
        gnome().walkToAndDo(waypoint, action);
    return there;
}

void Feature::onPickUp(const Names& items, const Handler<IItem&>& handler) {
    listen(cues().pickUp, mScope, items, handler.call);
}

void Feature::onDrop(const Names& items, const Handler<const Drop&, bool>& handler) {
    listen(cues().drop, mScope, items, ifUntaken(handler));
}

void Feature::onDrop(const Names& items, const Names& hotspots, const Handler<const Drop&, bool>& handler) {
    // Only the hotspots are recorded; item names are not, here or in `onPickUp`.
    note(NameKind::Hotspot, hotspots);
    onDrop(items, [targets = hotspots.list, take = handler.call](const Drop& drop) {
        // The target is tested first, so a drop on another hotspot never reaches `take` and stays
        // open to later handlers.
        return std::ranges::find(targets, drop.target.name()) != targets.end() && take(drop);
    });
}

void Feature::onListenEnding(const Handler<int>& handler) {
    cues().listenEnding.connect(mScope, handler.call);
}

void Feature::onListenComplete(const Handler<int>& handler) {
    cues().listenComplete.connect(mScope, handler.call);
}

void Feature::onPlayComplete(const Handler<int>& handler) {
    cues().playComplete.connect(mScope, handler.call);
}

void Feature::onMusicEnd(const Handler<std::string_view>& handler) {
    cues().musicEnd.connect(mScope, handler.call);
}

void Feature::onMusicDue(std::function<void()> handler) {
    cues().musicDue.connect(mScope, std::move(handler));
}

void Feature::onFirstFrame(std::function<void()> handler) {
    cues().firstFrame.connect(mScope, std::move(handler));
}

TaskHandle Feature::onFrame(const Handler<double>& handler) {
    // The handle lets the caller refer to this one connection; the other cue registrations return
    // none.
    return cues().frame.connect(mScope, handler.call);
}

void Feature::onLayout(const Handler<const CameraView&>& handler) {
    cues().layout.connect(mScope, handler.call);
}

void Feature::onResized(std::function<void()> handler) {
    cues().resized.connect(mScope, std::move(handler));
}

// A feature of a part listens to that part's closing rather than the scene's, so its clean-up need
// not wait for the whole scene to end.
void Feature::onDispose(std::function<void()> handler) {
    (mPart ? mPart->mClosing : cues().closing).connect(mScope, std::move(handler));
}

TaskHandle Feature::after(double seconds, std::function<void()> action) {
    return delayCall(mScope, seconds, std::move(action));
}

TaskHandle Feature::afterMs(double milliseconds, std::function<void()> action) {
    return setTimeout(mScope, milliseconds, std::move(action));
}

Cues& Feature::cues() const {
    return *mScene.mCues;
}

void Feature::note(NameKind kind, const Names& names) {
    for (const std::string& name : names.list) {
        // `typeid(*this)` inside a constructor names the class whose constructor is running. Names
        // registered by a base class's constructor are therefore recorded under the base, even
        // when a derived object is being built.
        mScene.mRegisteredNames.push_back({&typeid(*this), kind, name});
        if (mPart)
            mPart->mNoted.push_back(mScene.mRegisteredNames.back());
    }
}

Feature& Feature::findFeature(const std::type_info& type) const {
    // The feature's own part comes first, so its feature hides one of the same type in the scene.
    if (Feature* own = mPart ? mPart->find(type) : nullptr)
        return *own;
    // Only the exact type matches: asking for a base class does not find a derived feature. With
    // several of one type, the first in the scene's list is returned.
    for (const auto& feature : mScene.mFeatures)
        if (const Feature& candidate = *feature; typeid(candidate) == type)
            return *feature;
    fail("The scene has no feature {}", type.name());
}

} // namespace q3
