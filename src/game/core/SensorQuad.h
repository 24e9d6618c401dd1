#pragma once

#include "engine/display/Quad.h"

namespace q3 {

/// A hotspot: a named, invisible rectangle that takes touches and dropped items.
class SensorQuad final : public Quad {
public:
    /// The `numId` of a hotspot that leads to no waypoint.
    static constexpr int kNoWaypoint = -2;

    SensorQuad(std::string_view name, const Rect& area);

    [[nodiscard]] bool enabled() const { return mEnabled; }
    /// Also sets whether it is visible and touchable.
    void setEnabled(bool enabled);
    void setArea(const Rect& area);

    /// Also leaves the hotspot registry.
    void dispose() override;

private:
    bool mEnabled = true;
};

/// Every hotspot is a rectangle, so the interface and its one implementation are the same type.
using ISensor = SensorQuad;

} // namespace q3
