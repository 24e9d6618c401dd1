/*
 * Switches groups of hotspots on and off, one group for the floor and one for each of three
 * platforms. Each pair of methods covers the same part, and leaving a part also ends what belongs
 * to it, such as the held chimney. The state lives in the hotspots themselves, so nothing else has
 * to be kept in step.
 */
#include "scenes/yellow/psychobrouk/Platforms.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/psychobrouk/Antennae.h"
#include "scenes/yellow/psychobrouk/Chimney.h"
#include "scenes/yellow/psychobrouk/Cook.h"
#include "scenes/yellow/psychobrouk/Finale.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/MushroomSpirit.h"
#include "state/States.h"

namespace q3::psychobrouk {

namespace {

// Both ends are included: 0 to 14 switches fifteen waypoints. A first above last switches none.
void setRange(int first, int last, bool enabled) {
    for (int waypoint = first; waypoint <= last; ++waypoint)
        sensors().setSensorEnabled(waypointName(waypoint), enabled);
}

} // namespace

Platforms::Platforms(ScriptedScene& scene) : Feature(scene) {}

bool Platforms::onFloor() {
    // The floor range is switched as a whole, so its first hotspot speaks for it.
    return hotspot(waypointName(kLeftEdge)).enabled();
}

void Platforms::enableSpodek() {
    setRange(kLeftEdge, kLadderStep, true);
    if (feature<Cook>().doorwayOpen())
        sensors().enableSensor(waypointName(kDoorway));
}

void Platforms::disableSpodek() {
    if (!states().Psychobrouk.isPsychoMode && music().currentMusic())
        music().volumeMusic(1, 2);
    setRange(kLeftEdge, kLadderStep, false);
    // These two lie outside the range 0 to 14 and must be named.
    sensors().disableSensors({"P25", "P32"});
}

void Platforms::enablePlosinaKominek() {
    setRange(kLadderTop, 22, true);
    sensors().enableSensor("Kominek");
}

void Platforms::disablePlosinaKominek() {
    feature<Chimney>().onKominekReleased();
    setRange(kLadderTop, 22, false);
    sensors().disableSensor("Kominek");
    feature<MushroomSpirit>().withdraw();
}

void Platforms::enablePlosinaTykadla() {
    sensors().enableSensors({"P29", "P30"});
    // While the carousel turns the antennae stay off; its end switches them on if the gnome is
    // here.
    if (!feature<Finale>().carouselRuns())
        feature<Antennae>().setHotspotsEnabled(true);
}

void Platforms::disablePlosinaTykadla() {
    sensors().disableSensors({"P29", "P30"});
    feature<Antennae>().setHotspotsEnabled(false);
}

void Platforms::enablePlosinaTahlo() {
    sensors().enableSensors({"P26", "P27", "P28", "Tahlo"});
}

void Platforms::disablePlosinaTahlo() {
    sensors().disableSensors({"P26", "P27", "P28", "Tahlo"});
}

} // namespace q3::psychobrouk
