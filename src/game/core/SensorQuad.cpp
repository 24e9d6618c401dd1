#include "game/core/SensorQuad.h"

#include "game/core/Global.h"
#include "game/core/Sensors.h"

namespace q3 {

namespace {

/// Never seen, since hotspots are transparent; a raised alpha shows them while laying out a scene.
constexpr Color kYellow = 0xFFFF00;

} // namespace

SensorQuad::SensorQuad(std::string_view name, const Rect& area) : Quad(area.width, area.height, kYellow) {
    setName(name);
    setPosition(area.x, area.y);
    setAlpha(0);
    setCursor(Cursor::Button);
    setNumId(kNoWaypoint);
}

void SensorQuad::setEnabled(bool enabled) {
    mEnabled = enabled;
    setVisible(enabled);
    setTouchable(enabled);
}

void SensorQuad::setArea(const Rect& area) {
    setPosition(area.x, area.y);
    setScale(1);
    setSize(area.width, area.height);
}

void SensorQuad::dispose() {
    const Ref<SensorQuad> keepAlive(this);
    if (Global::exists())
        global().sensors().removeSensor(*this);
    Quad::dispose();
}

} // namespace q3
