/*
 * Plays the whole planet as a loop of small decisions. playPlanetUntilTakeOff waits for control,
 * looks up the current level in kPlaces and calls its step, which does one thing or leaves for the
 * next level. No step remembers anything: each reads the inventory and the saved states anew,
 * which is why the walk can be taken up from a save. The order of the questions within a step
 * therefore matters, later results being asked about before earlier ones.
 */
#include "playthrough/termite/TermitePlanetRoad.h"
#include "engine/core/Error.h"
#include "game/core/Global.h"
#include "playthrough/termite/BramborySteps.h"
#include "playthrough/termite/CajovnikSteps.h"
#include "playthrough/termite/JungleSteps.h"
#include "playthrough/termite/LoukaSteps.h"
#include "playthrough/termite/PahylSteps.h"
#include "playthrough/termite/SkluzavkaSteps.h"
#include "playthrough/termite/TermitiSteps.h"

namespace q3::termite {

namespace {

constexpr int kAboard = 16;

// Counts a hole only if its type matches and its state is above 0, so a fruit that is planted
// still counts as won.
bool anyHoleOf(std::string_view type) {
    for (int hole = 1; hole <= 7; ++hole)
        if (louka::holeType(hole) == type && louka::holeState(hole) > 0)
            return true;
    return false;
}

bool has(const Player& player, std::string_view item) {
    return player.hasItem(item);
}

/// The mandragora is grown: in the bar, or in the tea maker's kettle.
bool mandragoraGrown(const Player& player) {
    // Giving the mandragora away sets vari, so both places are asked; otherwise the road would set
    // out to grow a second one.
    return has(player, Items::mandragora) || states().Cajovnik.vari;
}

/// Fruit BC is picked or planted: the first cross is behind.
bool crossedOnce(const Player& player) {
    return mandragoraGrown(player) || has(player, Items::plodBC) || anyHoleOf("BC") ||
           louka::holeState(2) == 13;
}

// The crossing uses up the single fruits. Asking crossedOnce first keeps the road from going back
// for a fruit B it no longer needs; haveFruitC does the same for C.
bool haveFruitB(const Player& player) {
    return crossedOnce(player) || has(player, Items::plodB) || anyHoleOf("B");
}

bool haveFruitC(const Player& player) {
    return crossedOnce(player) || has(player, Items::plodC) || anyHoleOf("C");
}

// While he walks, the target waypoint counts, since that is where the next order will find him.
int standsAt(const Player& player) {
    const Skritek& gnome = player.gnome();
    return gnome.isWalking() ? gnome.WPToId() : gnome.WPCurrentId();
}

// The free vessel is asked about first, as it ends the road. Then come stepping out, the cup and
// the crossing, which needs both fruits and the free bee. What remains is a journey: to the tent
// with the mandragora or for want of fruit B, otherwise to the stump.
void stepOnMeadow(Player& player) {
    const bool aboard = player.gnome().WPCurrentId() == kAboard;
    if (states().Louka.volnyUfo) {
        if (!aboard)
            return louka::takeOff(player);
        player.tapWhenReady("UfoOdlet");
        return player.waitForExit("Vesmir", "Louka", 30);
    }
    if (aboard)
        return louka::stepOut(player);
    if (has(player, Items::salek))
        return louka::freeVessel(player);
    if (haveFruitB(player) && haveFruitC(player) && beeFree() && !mandragoraGrown(player))
        return louka::growMandragoraFromHere(player);
    if (mandragoraGrown(player) || !haveFruitB(player)) {
        player.tapWhenReady("P0");
        return player.waitForExit("Cajovnik", "Louka", 60);
    }
    player.tapWhenReady("P14");
    player.waitForExit("Pahyl", "Louka", 60);
}

// In the order of a first pass: fruit B is won and he leaves; later the mandragora is given, which
// sets vari; then the kettle spirit is called until salekVzal is set, and he leaves again.
void stepInTent(Player& player) {
    const StatesCajovnik& tent = states().Cajovnik;
    if (has(player, Items::mandragora) && !tent.vari)
        return cajovnik::giveMandragora(player);
    if (tent.vari && !tent.salekVzal)
        return cajovnik::callKettleSpirit(player);
    if (!haveFruitB(player))
        return cajovnik::winFruitB(player);
    cajovnik::leaveForMeadow(player);
}

/// On the upper track the way leads on to the mound's upper path; on the lower one to its front area.
void stepAtStump(Player& player) {
    constexpr int kLowerTrack = 9;
    if (standsAt(player) < kLowerTrack)
        return pahyl::leaveByBackTrack(player);
    player.tapWhenReady("P13");
    player.waitForExit("Termiti", "PahylPopredi");
}

/// Down the ladder from the upper path, out to the stump's lower track, and from the front area to the chute.
void stepOnMound(Player& player) {
    constexpr int kFrontArea = 19;
    constexpr int kUpperPath = 10;
    // From 19 up he is in the front area and goes on to the chute, from 10 to 18 he climbs down,
    // and below 10 he leaves for the stump. The higher bound has to be tested first, since 19 is
    // also above 10.
    const int at = standsAt(player);
    if (at >= kFrontArea) {
        player.walkTo(22);
        player.tapWhenReady("P19");
        return player.waitForExit("Skluzavka", "Termiti");
    }
    if (at >= kUpperPath)
        return termiti::climbDown(player);
    player.tapWhenReady("P0");
    player.waitForExit("Pahyl", "TermitiPozadiDira");
}

/// Column C sends the sucking mushroom for him on the platform, and it takes him to the jungle.
void rideToJungle(Player& player) {
    using namespace skluzavka;
    // Coming from the tuber cave he is below the plug, while the platform and its levers are above
    // it, so he goes up through 8 and 11 first.
    if (belowThePlug(player)) {
        player.walkTo(8);
        player.walkTo(11);
    }
    goToPlatform(player);
    setFlaps(player, 1, 1, states().Skluzavka.klapka3);
    dropEgg(player, kColumnC);
    player.waitForHotspot("Saci", 30);
    player.tap("Saci");
    player.waitForExit("Jungle", "Skluzavka");
}

void stepInChute(Player& player) {
    using namespace skluzavka;
    // The chute is passed twice: the first time the plug is opened and he goes down to the bee,
    // and once the bee is free he rides to the jungle.
    if (!states().Skluzavka.spunt)
        return openThePlug(player);
    if (!beeFree()) {
        goThroughThePlug(player);
        return leaveForTuberCave(player);
    }
    rideToJungle(player);
}

void stepInTuberCave(Player& player) {
    using namespace brambory;
    if (!beeFree()) {
        if (!inCaveNow(player))
            enterCave(player);
        return freeTheBeeFromHere(player);
    }
    leaveForChute(player);
}

void stepInJungle(Player& player) {
    if (!haveFruitC(player))
        return jungle::pickFruitC(player);
    jungle::leaveForTeaMaker(player);
}

// Vesmir has no entry, so the loop has to return before it looks that level up.
const StringMap<void (*)(Player&)> kPlaces{{"Louka", stepOnMeadow},    {"Cajovnik", stepInTent},
                                           {"Pahyl", stepAtStump},     {"Termiti", stepOnMound},
                                           {"Skluzavka", stepInChute}, {"Brambory", stepInTuberCave},
                                           {"Jungle", stepInJungle}};

} // namespace

bool beeFree() {
    return states().Brambory.cmelak == 6;
}

// Three cases beyond plain control count: the vessel's two hotspots, and in the chute the mushroom
// that holds a hidden gnome. The scene is tested before these because they look into it.
bool inControlOnPlanet(Player& player) {
    if (player.hasControlOrNoGnome())
        return true;
    if (!global().currentScene())
        return false;
    if (player.isEnabled("UfoVystup") || player.isEnabled("UfoOdlet"))
        return true;
    return global().currentLevel() == "Skluzavka" && !player.gnome().visible() && player.isEnabled("Saci");
}

void playPlanetUntilTakeOff(Player& player) {
    // A ceiling against going in circles: if a step leaves the state unchanged, the same step is
    // chosen again, and after 300 the test fails instead of hanging.
    constexpr int kMostSteps = 300;
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return inControlOnPlanet(player); }, 120);
        // Asked after the wait, so the take-off has been played out and the new level is in
        // control.
        if (global().currentLevel() == "Vesmir")
            return;
        kPlaces.at(global().currentLevel())(player);
    }
    fail("The walk over the planet goes round in circles");
}

} // namespace q3::termite
