/*
 * Builds a group of layers, hotspots and features inside a running scene and takes it down again.
 * While a Building object lives, the scene's mOpening points at the part, which is how features
 * made meanwhile find their owner. What the add methods create is noted in the part's lists, and
 * close works through these lists to undo it.
 */
#include "scenes/kit/ScenePart.h"

#include "engine/time/Delay.h"
#include "scenes/kit/Hotspot.h"
#include "scenes/kit/Placement.h"

#include <algorithm>

namespace q3 {

// The part that was opening before is remembered and put back by the destructor, so a part opened
// from within another's build does not take over the features that the outer one makes afterwards.
ScenePart::Building::Building(ScenePart& part)
    : mScene(part.scene()), mOuter(std::exchange(mScene.mOpening, &part)) {
    if (!part.mOpen)
        fail("A part of the scene takes features only while it is open");
}

ScenePart::Building::~Building() {
    mScene.mOpening = mOuter;
}

ScenePart::ScenePart(ScriptedScene& scene) : Feature(scene), mPlace(scene.emplaceChild<Container>()) {
    onDispose([this] { close(); });
}

ScenePart::~ScenePart() = default;

void ScenePart::open() {
    if (mOpen)
        fail("This part of the scene is open already");
    mOpen = true;
    mContent.emplace(scope());
    const Building building(*this);
    build();
}

void ScenePart::close() {
    if (!mOpen)
        return;
    // Cleared before the handlers run, so that a close called from one of them returns at once.
    mOpen = false;
    mClosing.emit();
    mContent->close();
    for (const Ref<ISensor>& hotspot : std::exchange(mHotspots, {}))
        hotspot->removeAndDispose();
    for (const Ref<Container>& layer : std::exchange(mLayers, {}))
        scene().removeLayer(*layer);
    forgetNames();
    // A handler of one of them may be what closes the part.
    std::ranges::move(mFeatures, std::back_inserter(mRetired));
    mFeatures.clear();
    after(0, [this] { mRetired.clear(); });
}

void ScenePart::forgetNames() {
    std::vector<RegisteredName>& names = scene().mRegisteredNames;
    // Each noted name takes out one matching entry. If the scene lists the same feature, kind and
    // name twice and the part noted it once, one entry stays.
    for (const RegisteredName& noted : std::exchange(mNoted, {})) {
        const auto found = std::ranges::find_if(names, [&](const RegisteredName& name) {
            return name.feature == noted.feature && name.kind == noted.kind && name.name == noted.name;
        });
        if (found != names.end())
            names.erase(found);
    }
}

Container& ScenePart::addLayer(const Parallax& weights) {
    Container& layer = scene().addLayer(weights);
    // The scene puts a new layer on top. Moving it right below the marker brings it to the part's
    // place, above the layers that the part added earlier.
    insertBelow(*mPlace, Ref<Container>(layer));
    mLayers.emplace_back(layer);
    return layer;
}

Container& ScenePart::addLayer() {
    return addLayer(Parallax{});
}

ISensor& ScenePart::addHotspot(Container& layer, const Hotspot& hotspot) {
    ISensor& added = scene().addHotspot(layer, hotspot);
    mHotspots.emplace_back(added);
    return added;
}

void ScenePart::addHotspots(Container& layer, std::span<const Hotspot> hotspots) {
    for (const Hotspot& hotspot : hotspots)
        addHotspot(layer, hotspot);
}

// The type must match exactly: a feature of a derived class is not found under its base. Only
// features made with add are searched, not those that are members of others.
Feature* ScenePart::find(const std::type_info& type) const {
    for (const auto& feature : mFeatures)
        if (const Feature& candidate = *feature; typeid(candidate) == type)
            return feature.get();
    return nullptr;
}

Feature& ScenePart::findOwn(const std::type_info& type) const {
    if (Feature* found = find(type))
        return *found;
    fail("The part of the scene has no feature {}{}", type.name(), mOpen ? "" : ": it is closed");
}

} // namespace q3
