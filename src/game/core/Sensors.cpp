/*
 * Keeps the hotspots in the order they were registered, which is also their priority: searches run
 * backwards, so the latest wins over an earlier one of the same name or place. Each entry owns a
 * reference to its hotspot and the connection that passes touches to the current scene. Switching
 * by name goes through one method, which also refreshes the cursor.
 */
#include "game/core/Sensors.h"

#include "game/core/Cursors.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/SensorQuad.h"

#include <algorithm>

namespace q3 {

struct Sensors::Entry {
    Ref<SensorQuad> sensor;
    TaskHandle listener;
};

Sensors::Sensors() = default;
Sensors::~Sensors() = default;

void Sensors::addSensor(SensorQuad& sensor) {
    // The entry takes its reference before the removal, which may drop the only other one.
    Entry entry{sensor};
    removeSensor(sensor);
    // The scene is looked up at each touch, so the connection holds no scene and does nothing
    // while there is none.
    entry.listener = sensor.touched.connect(mScope, [](TouchEvent& event) {
        if (const Ref<Scene> scene = global().currentScene())
            scene->onTouchSensor(event);
    });
    mEntries.push_back(std::move(entry));
}

void Sensors::removeSensor(SensorQuad& sensor) {
    const auto found =
        std::ranges::find_if(mEntries, [&](const Entry& entry) { return entry.sensor == &sensor; });
    if (found == mEntries.end())
        return;
    found->listener.cancel();
    mEntries.erase(found);
}

void Sensors::removeAllSensors() {
    mScope.cancelAll();
    // The list is emptied before the loop, so a hotspot that unregisters itself while leaving its
    // parent finds no entry and cannot change the list being walked.
    for (const Entry& entry : std::exchange(mEntries, {}))
        entry.sensor->removeFromParent();
}

Ref<SensorQuad> Sensors::getSensor(std::string_view name) const {
    for (auto entry = mEntries.rbegin(); entry != mEntries.rend(); ++entry)
        if (entry->sensor->name() == name)
            return entry->sensor;
    return nullptr;
}

Ref<SensorQuad> Sensors::hitTestSensor(Point globalPoint) const {
    // The point is tested in the hotspot's own space, so scaled or rotated layers need no special
    // care.
    for (auto entry = mEntries.rbegin(); entry != mEntries.rend(); ++entry)
        if (SensorQuad& sensor = *entry->sensor;
            sensor.enabled() && sensor.onStage() &&
            sensor.bounds(&sensor).contains(sensor.globalToLocal(globalPoint)))
            return sensor;
    return nullptr;
}

std::vector<Ref<SensorQuad>> Sensors::all() const {
    // A copy with its own references, so a caller may remove hotspots while going through it.
    std::vector<Ref<SensorQuad>> sensors;
    sensors.reserve(mEntries.size());
    for (const Entry& entry : mEntries)
        sensors.push_back(entry.sensor);
    return sensors;
}

void Sensors::setSensorEnabled(std::string_view name, bool enabled) {
    if (const Ref<SensorQuad> sensor = getSensor(name)) {
        sensor->setEnabled(enabled);
        // The pointer may be resting on the hotspot that has just changed.
        global().cursors().refreshHover();
    }
}

void Sensors::enableSensors(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        enableSensor(name);
}

void Sensors::disableSensors(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        disableSensor(name);
}

void Sensors::enableAllSensors() {
    for (const Entry& entry : mEntries)
        entry.sensor->setEnabled(true);
}

void Sensors::disableAllSensors(Backdrop backdrop) {
    for (const Entry& entry : mEntries)
        entry.sensor->setEnabled(false);
    // Goes by name after the loop, so just the latest "BG" comes back.
    if (backdrop == Backdrop::Enabled)
        enableSensor("BG");
}

} // namespace q3
