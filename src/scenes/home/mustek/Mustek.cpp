/*
 * Assembles the scene: the scenery is built first, then each feature is handed the pictures it
 * works with, and at the end the gnome is placed on his way. The scenery is a local object that is
 * gone when onInit() returns, so a feature must keep its own Refs and not a reference to it.
 */
#include "scenes/home/mustek/Mustek.h"

#include "scenes/home/mustek/Chamois.h"
#include "scenes/home/mustek/CloseUp.h"
#include "scenes/home/mustek/Construction.h"
#include "scenes/home/mustek/Controller.h"
#include "scenes/home/mustek/Lamp.h"
#include "scenes/home/mustek/Paths.h"
#include "scenes/home/mustek/RockFaces.h"
#include "scenes/home/mustek/Scenery.h"
#include "scenes/home/mustek/Soundtrack.h"
#include "scenes/home/mustek/Stump.h"
#include "scenes/home/mustek/Wasps.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"

namespace q3 {

using namespace mustek;

void Mustek::onInit() {
    ScriptedScene::onInit();
    add<Soundtrack>();
    add<StarSky>();
    const Scenery scenery(*this);
    takeGnome(*scenery.middle).setDirection(kLeft);
    gnome().startAnimation("nuda");

    Paths& paths = add<Paths>(scenery);
    add<CloseUp>(scenery.middle);
    add<Controller>(scenery);
    add<Wasps>(scenery.wasps);
    add<Stump>(scenery.stump);
    // Comes before the construction, which is handed the lamp.
    Lamp& lamp = add<Lamp>();
    add<Construction>(scenery.construction, lamp);
    add<RockFaces>(scenery);
    add<Chamois>(scenery.chamois);

    paths.placeGnome();
    finishInit(*scenery.middle, {.top = TopCover::Removed});
}

} // namespace q3
