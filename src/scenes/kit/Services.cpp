/*
 * Hands out services and hotspots as references; looking up an unknown hotspot fails with its name
 * in the message.
 */
#include "scenes/kit/Services.h"

#include "game/core/Sensors.h"
#include "game/gui/Fletna.h"

namespace q3 {

Fletna& fletna() {
    return *global().guiFletna();
}

ISensor& hotspot(std::string_view name) {
    const auto sensor = sensors().getSensor(name);
    if (!sensor)
        fail("There is no hotspot \"{}\"", name);
    return *sensor;
}

} // namespace q3
