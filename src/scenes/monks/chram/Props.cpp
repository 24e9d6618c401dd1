/*
 * Collects references to the named objects of the temple as the timelines place them, through
 * handlers that the constructor registers. Some handlers also set the new clip's frame from the
 * saved record, so a scene built again shows the door, the fire and the hatch as they were left.
 * The other features then work on these public fields and have to allow for a null one.
 */
#include "scenes/monks/chram/Props.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/chram/Layout.h"
#include "state/States.h"

namespace q3::chram {

namespace {

constexpr int kDoorOpen = 16;
constexpr int kBasketFull = 2;

// A name that is placed again overwrites the field, so it refers to the newest object.
template <class T>
void hold(Ref<T>& field, T& object) {
    field = Ref<T>(&object);
}

} // namespace

Props::Props(ScriptedScene& scene) : Feature(scene) {
    // The handlers capture the record itself, not this local name for it, so they read the values
    // current at the moment of placing.
    const auto& record = states().Chram;
    onPlaced("Drak", [this](TimelineMovie& clip) { hold(dragon, clip); });
    onPlaced("DrakLet", [this](TimelineMovie& clip) { hold(flyingDragons, clip); });
    onPlaced("Interier", [this](Container& picture) { hold(interior, picture); });
    onPlaced("ExterierOkna", [this](DisplayObject& windows) { hold(outsideWindows, windows); });
    onPlaced("Poklop1", [this, &record](TimelineMovie& clip) {
        hold(hatch1, clip);
        clip.gotoAndStop(record.poklop1 ? kHatch1Open : kHatch1Closed);
    });
    onPlaced("Poklop2", [this](TimelineMovie& clip) { hold(hatch2, clip); });
    onPlaced("Skritek", [this](TimelineMovie& clip) { hold(basketGnome, clip); });
    onPlaced("SPad", [this](TimelineMovie& clip) { hold(fall, clip); });
    onPlaced("Banka", [this](DisplayObject& object) { hold(flask, object); });
    onPlaced("PecDvirka", [this, &record](TimelineMovie& clip) {
        hold(stoveDoor, clip);
        if (record.pec == "O")
            clip.gotoAndStop(kDoorOpen);
    });
    onPlaced("PecOhen", [this, &record](TimelineMovie& clip) {
        hold(flames, clip);
        // The same sum as in Stove::update(): fire 1 and bellows 1 give frame 3, a cold stove
        // gives frame 1.
        clip.gotoAndStop(1 + record.ohen + record.fouka);
    });
    onPlaced("Mnech", [this](TimelineMovie& clip) {
        hold(bellows, clip);
        clip.stop();
    });
    onPlaced("Ventilek", [this](TimelineMovie& clip) { hold(valve, clip); });
    onPlaced("KrytkaVylez", [this](TimelineMovie& clip) { hold(roofCover, clip); });
    onPlaced("Trumpetky", [this](DisplayObject& object) { hold(trumpets, object); });
    onPlaced("SemStat", [this](TimelineMovie& clip) { hold(seed, clip); });
    onPlaced("ZloSkret", [this](TimelineMovie& clip) { hold(goblin, clip); });
    onPlaced("Destilat", [this](TimelineMovie& clip) { hold(distillate, clip); });
    onPlaced("NuseStat", [this](TimelineMovie& clip) { hold(floorBasket, clip); });
    onPlaced("StrechaVylez", [this](DisplayObject& object) { hold(roofExit, object); });
    onPlaced("Bubliny", [this](TimelineMovie& clip) { hold(bubbles, clip); });
    onPlaced("KapDest", [this](TimelineMovie& clip) { hold(drip, clip); });
    onPlaced("Bandaska", [this](TimelineMovie& clip) { hold(can, clip); });
    onPlaced("Vypar", [this](TimelineMovie& clip) { hold(vapour, clip); });
    // The basket that he carries shows its droppings.
    onPlaced("Nuse", [&record](TimelineMovie& clip) {
        if (record.bobky)
            clip.gotoAndStop(kBasketFull);
    });
    // The monks stand on the roof once the dragon has gone.
    onPlaced("Mnisi", [&record](TimelineMovie& clip) {
        if (record.drak != kGone)
            return;
        clip.nextFrame();
        // Once the credits have been seen, the song is under way from the start, and the solo loop
        // runs along at volume 0 so that Ritual::onFluteStarted() has only to raise it.
        if (record.titulky) {
            atmoLoops().playAtmoLoop(kMonksSongC, 1, 1);
            atmoLoops().playAtmoLoop(kSoloLoop, 0);
        }
    });
}

void Props::logMissing(std::string_view name) {
    log("Chram: {} is not there", name);
}

} // namespace q3::chram
