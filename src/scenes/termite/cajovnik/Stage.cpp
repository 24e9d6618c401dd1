/*
 * Switches a listed group of scene sensors on or off, one name after another, through one call.
 */
#include "scenes/termite/cajovnik/Stage.h"

#include "scenes/kit/Kit.h"

namespace q3::cajovnik {

void setHotspotsEnabled(std::span<const char* const> names, bool enabled) {
    for (const char* name : names) {
        if (enabled)
            sensors().enableSensor(name);
        else
            sensors().disableSensor(name);
    }
}

} // namespace q3::cajovnik
