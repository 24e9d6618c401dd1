/*
 * Assembles the burrow each time its view is built: first the layers, then the features that live
 * in them, the scenery and hotspots, and last the entry itself. It also decides whether a trance
 * outlasts a visit, which depends on the key.
 */
#include "scenes/space/mesicek/burrow/BurrowView.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/burrow/Antennae.h"
#include "scenes/space/mesicek/burrow/Beetle.h"
#include "scenes/space/mesicek/burrow/Burrow.h"
#include "scenes/space/mesicek/burrow/Chimney.h"
#include "scenes/space/mesicek/burrow/Eyes.h"
#include "scenes/space/mesicek/burrow/Scenery.h"
#include "scenes/space/mesicek/burrow/Skull.h"
#include "scenes/space/mesicek/burrow/Tremor.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr Hotspot kBurrowHotspots[] = {
    {"P14", {570, 501, 274, 351}},
    {"P15", {842, 619, 150, 230}},
    {"P16", {989, 558, 172, 230}},
    {"P17", {1161, 552, 146, 185}},
    {"Vychod1", {1307, 475, 133, 205}, Cursor::Walk, NoWaypoint},
    {"Vychod2", {1376, 150, 132, 420}, Cursor::Up},
    {"Tykadlo1", {790, 614, 86, 85}},
    {"Tykadlo2", {882, 619, 86, 85}},
    {"Prso", {578, 527, 148, 229}},
};

} // namespace

BurrowView::BurrowView(ScriptedScene& scene) : ScenePart(scene) {
    onDispose(endTranceWithoutKey);
}

void BurrowView::endTranceWithoutKey() {
    auto& record = states().Mesicek;
    // A trance without klic ends with the visit, so the tune has to be played again; with it the
    // trance stays in the record.
    if (!record.klic)
        record.psycho = false;
}

void BurrowView::build() {
    // The first build leaves the record as it was saved. Later ones clear it here, before enter()
    // reads psycho.
    if (std::exchange(mEntered, true))
        endTranceWithoutKey();
    Burrow& burrow = add<Burrow>(addLayer());
    Container& layer = burrow.layer();
    Scenery& scenery = add<Scenery>(layer);
    add<Eyes>();
    add<Antennae>();
    add<Beetle>(layer);
    add<Skull>(layer);
    add<Tremor>(layer);
    add<Chimney>();
    scenery.build();
    addHotspots(layer, kBurrowHotspots);
    // Must stay last: it calls on the scenery, skull, chimney and eyes, and switches hotspots that
    // have just been added.
    burrow.enter();
}

} // namespace q3::mesicek
