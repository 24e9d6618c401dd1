/*
 * Builds the newts' level with both of its halves, then opens the one that the saved sceneMloci
 * flag names.
 */
#include "scenes/yellow/mloci/Mloci.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/PondHalf.h"
#include "scenes/yellow/mloci/Ride.h"
#include "scenes/yellow/mloci/Song.h"
#include "scenes/yellow/mloci/StationHalf.h"
#include "state/States.h"

namespace q3 {

using namespace mloci;

void Mloci::onInit() {
    ScriptedScene::onInit();
    add<StarSky>();
    add<Song>();
    add<Ride>();
    StationHalf& station = add<StationHalf>();
    PondHalf& pond = add<PondHalf>();

    Skritek& skritek = takeGnome();
    skritek.setDirection(kLeft);
    skritek.startAnimation("nuda");
    // Stops both loops, whichever half was open.
    onDispose([] {
        atmoLoops().stopAtmoLoop(kPondLoop);
        atmoLoops().stopAtmoLoop(kStationLoop);
    });

    // Coming from the beetle leads to the station, so the flag is cleared before it is read.
    if (cameFrom(kFromBeetle))
        states().Mloci.sceneMloci = false;
    if (states().Mloci.sceneMloci)
        pond.open();
    else
        station.open();
    finishInit(*animSkretLayer());
}

} // namespace q3
