#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace q3 {

class SensorQuad;

/// What `disableAllSensors` does with the hotspot "BG".
enum class Backdrop { Enabled, Disabled };

/// The hotspots (sensors) of the current scene. Every search goes from the latest to the first, and a name
/// that is not registered is passed over.
class Sensors {
public:
    Sensors();
    ~Sensors();

    /// Its touches now go to the current scene. Adding one again makes it the latest.
    void addSensor(SensorQuad& sensor);
    void removeSensor(SensorQuad& sensor);
    /// Takes every hotspot off its parent and forgets it.
    void removeAllSensors();

    /// Empty when there is none.
    [[nodiscard]] Ref<SensorQuad> getSensor(std::string_view name) const;
    /// The enabled hotspot on stage at a point of the stage, or empty: one whose layer has been taken away
    /// catches nothing.
    [[nodiscard]] Ref<SensorQuad> hitTestSensor(Point globalPoint) const;
    /// From the first registered to the latest.
    [[nodiscard]] std::vector<Ref<SensorQuad>> all() const;

    void enableSensor(std::string_view name) { setSensorEnabled(name, true); }
    void disableSensor(std::string_view name) { setSensorEnabled(name, false); }
    void setSensorEnabled(std::string_view name, bool enabled);
    void enableSensors(std::initializer_list<std::string_view> names);
    void disableSensors(std::initializer_list<std::string_view> names);
    void enableAllSensors();
    void disableAllSensors(Backdrop backdrop = Backdrop::Enabled);

private:
    struct Entry;

    std::vector<Entry> mEntries;
    Scope mScope;
};

} // namespace q3
