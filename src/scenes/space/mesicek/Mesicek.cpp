#include "scenes/space/mesicek/Mesicek.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Views.h"
#include "scenes/space/mesicek/burrow/Antennae.h"
#include "scenes/space/mesicek/burrow/Beetle.h"
#include "scenes/space/mesicek/burrow/Burrow.h"
#include "scenes/space/mesicek/burrow/Chimney.h"
#include "scenes/space/mesicek/burrow/Eyes.h"
#include "scenes/space/mesicek/burrow/Scenery.h"
#include "scenes/space/mesicek/burrow/Skull.h"
#include "scenes/space/mesicek/burrow/Tremor.h"
#include "scenes/space/mesicek/star/StarGhost.h"
#include "scenes/space/mesicek/surface/Hole.h"
#include "scenes/space/mesicek/surface/Surface.h"
#include "scenes/space/mesicek/surface/Tail.h"
#include "scenes/space/mesicek/surface/Vent.h"
#include "scenes/space/mesicek/surface/Vessel.h"

namespace q3 {

using namespace mesicek;

void Mesicek::onInit() {
    ScriptedScene::onInit();
    Views& views = add<Views>();
    addSurface();
    addBurrow();

    takeGnome(feature<Surface>().layer()).setDirection(kLeft);
    camera().enabledVFocus = false;
    views.start();
    finishInit(kUnframed);
}

void Mesicek::addSurface() {
    Container& layer = add<Surface>().layer();
    add<Vessel>();
    add<Tail>();
    add<Vent>();
    add<Hole>();
    add<StarGhost>(layer);
}

void Mesicek::addBurrow() {
    Container& layer = add<Burrow>().layer();
    add<Scenery>(layer);
    add<Eyes>();
    add<Antennae>();
    add<Beetle>(layer);
    add<Skull>(layer);
    add<Tremor>(layer);
    add<Chimney>();
}

} // namespace q3
