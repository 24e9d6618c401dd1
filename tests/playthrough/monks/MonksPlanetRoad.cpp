#include "playthrough/monks/MonksPlanetRoad.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/core/Error.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "playthrough/monks/ChramSteps.h"
#include "playthrough/monks/JezeroSteps.h"
#include "playthrough/monks/MravenecnikSteps.h"
#include "playthrough/monks/ZahradySteps.h"
#include "playthrough/space/VesmirSteps.h"
#include "scenes/kit/Hotspot.h"

namespace q3::monks {

namespace {

// Waypoints. In the gardens: where he boards the vessel, and aboard.
constexpr int kBoarding = 0;
constexpr int kCockpit = 42;
// In the anteater's garden: aboard the moored boat, by it on the shore, and the ledge.
constexpr int kInTheBoat = 0;
constexpr int kByTheBoat = 1;
constexpr int kLedgeFirst = 12;
constexpr int kLedgeLast = 18;
/// Where the basket stands in the anteater's garden.
constexpr int kBasketSpot = 7;
/// A walk from there that is not toward the anteater: he puts the basket down first.
constexpr int kAwayFromTheBasket = 5;
// In the temple: inside the door, by the seed, and by the ladder on the roof.
constexpr int kInsideTheDoor = 4;
constexpr int kBySeed = 12;
constexpr int kByTheLadder = 18;
// On the robot moon: out of the vessel, and before the robot.
constexpr int kOutOfTheVessel = 9;
constexpr int kBeforeTheRobot = 12;

constexpr int kRobotOnGuard = 1;
constexpr int kRobotSitting = 4;
constexpr int kPumpkinRipe = 4;
constexpr int kPumpkinSailed = 7;
// The temple's basket gnome: climbing out of hatch 1, going down it, standing by it, and standing at the
// basket's place.
constexpr int kClimbingOut = 2;
constexpr int kGoingDown = 3;
constexpr int kAtHatchSide = 4;
constexpr int kAtBasketPlace = 6;
constexpr int kBoatArriving = 1;
constexpr int kBoatMoored = 2;
constexpr int kBoatLeaving = 3;
constexpr int kGoblinOnTheDragon = 3;
constexpr int kGoblinGone = 10;
constexpr int kDragonGone = 10;
/// The ceremony, the ritual and the credits are the longest stretches without a touch.
constexpr double kLongestWait = 240;

bool has(const Player& player, std::string_view item) {
    return player.hasItem(item);
}

/// A fade to another level is under way: every scene begins with a fade that has none.
bool leaving() {
    return !global().destination().empty();
}

/// The seed is on its way to the robot: in the bar, or given.
bool seedTaken(const Player& player) {
    return has(player, Items::sem) || states().Robot.robot != kRobotOnGuard;
}

/// Out of the vessel, to the lake for the anteater's wish, the mouse and the pumpkin; with the seed, away.
void stepInGardens(Player& player, Goal /*goal*/) {
    const auto& gardens = states().Zahrady;
    const bool aboard = player.gnome().WPCurrentId() == kCockpit;
    if (has(player, Items::sem)) {
        if (!aboard) {
            player.walkTo(kBoarding);
            player.tapWhenReady("Prasivka");
        }
        player.tapWhenReady("UfoOdlet");
        return player.waitForExit("Vesmir", "Zahrady", 30);
    }
    if (aboard)
        return zahrady::stepOut(player);
    if (gardens.chceDyni && gardens.dyne < kPumpkinSailed) {
        if (!player.hasAchievement("Myska")) {
            zahrady::hearTheMouse(player);
            return zahrady::freeTheMouse(player);
        }
        if (gardens.dyne < kPumpkinRipe)
            return zahrady::growThePumpkin(player);
        player.tapWhenReady("Dyne");
        return player.waitForExit("Jezero", "Odjezd", 60);
    }
    player.tapWhenReady("P24");
    player.waitForExit("Jezero", "Zahrady", 60);
}

/// Across to the anteater until he has eaten the pumpkin; back for the pumpkin; with the seed to the gardens.
void stepAtLake(Player& player, Goal /*goal*/) {
    // The dragon's fall, and the pumpkin on the boat, go on by themselves; he has no hotspot meanwhile.
    if (states().Jezero.DrakPad)
        return player.waitForExit("Zahrady", "DrakPad", 60);
    if (states().Jezero.dyne)
        return player.waitForExit("Mravenecnik", "Jezero", 60);
    const bool crossing =
        !states().Zahrady.chceDyni || (states().Zahrady.dyne == kPumpkinSailed && !seedTaken(player));
    if (crossing)
        return jezero::sailToAnthill(player);
    if (player.gnome().isStandingAt(jezero::kSeat))
        return jezero::getOut(player);
    player.tapWhenReady("P0");
    player.waitForExit("Zahrady", "Jezero", 120);
}

/// The anteater takes the basket down from the corridor's mouth; filled, it goes back up.
void carryTheBasket(Player& player) {
    const auto& anthill = states().Mravenecnik;
    if (anthill.nuseZem) {
        const bool full = anthill.bobky;
        player.tapWhenReady("Nuse");
        if (!full)
            return player.waitUntil("it is full", [&] { return anthill.bobky; });
        return player.waitUntil("he wears it", [&] { return anthill.nuse == 1; });
    }
    if (!anthill.bobky) {
        // Worn empty at its spot, it comes off before a walk; else the anteater takes him down to it.
        player.tapWhenReady(player.gnome().isStandingAt(kBasketSpot) ? waypointName(kAwayFromTheBasket)
                                                                     : "Chlupac");
        return player.waitUntil("the basket stands by the heap", [&] { return anthill.nuseZem; });
    }
    if (!player.isEnabled("DoChodby")) {
        player.tapWhenReady("Chlupac");
        player.waitForHotspot("DoChodby", 60);
    }
    player.tap("DoChodby");
    player.waitForExit("Chram", "Mravenecnik");
}

/// Ashore; the anteater woken and back to the boat; once fed, up to the ledge, through the door.
void stepInAnthill(Player& player, Goal /*goal*/) {
    const auto& anthill = states().Mravenecnik;
    if (anthill.nuse == 1 || anthill.nuseZem)
        return carryTheBasket(player);
    if (anthill.lod == kBoatLeaving)
        return player.waitForExit("Jezero", "Mravenecnik");
    if (anthill.lod == kBoatArriving)
        return player.waitUntil("the boat is moored", [&] { return anthill.lod == kBoatMoored; });
    if (anthill.lod == kBoatMoored && player.gnome().WPCurrentId() == kInTheBoat && !anthill.jedl &&
        !states().Zahrady.chceDyni)
        return mravenecnik::landFromTheBoat(player);
    if (!states().Zahrady.chceDyni)
        return mravenecnik::wakeTheAnteater(player);
    if (!anthill.jedl) {
        if (anthill.lod != kBoatMoored || player.gnome().WPCurrentId() != kInTheBoat) {
            player.walkTo(kByTheBoat);
            player.tapWhenReady("Lod");
            player.waitUntil("he is aboard again",
                             [&] { return anthill.lod == kBoatMoored && player.hasControl(); });
        }
        player.tapWhenReady("Jezero");
        return player.waitForExit("Jezero", "Mravenecnik");
    }
    const int waypoint = player.gnome().WPCurrentId();
    if (waypoint < kLedgeFirst || waypoint > kLedgeLast)
        return mravenecnik::rideUpToTheLedge(player);
    if (!anthill.dvere)
        return mravenecnik::openTheDoor(player);
    mravenecnik::goIntoTheCorridor(player);
}

/// The roof after the credits: the flutes, and down the ladder to the gardens.
void leaveTheRoof(Player& player) {
    if (!player.gnome().isStandingAt(kByTheLadder)) {
        // He plays on for the monks until a walk touch.
        const std::string ladder = waypointName(kByTheLadder);
        player.waitForHotspot(ladder);
        player.tap(ladder);
        player.waitForArrival(kByTheLadder, 30);
    }
    player.tapWhenReady("Zebrik");
    player.waitForExit("Zahrady", "Chram", 30);
}

bool basketGnomeShows(Player& player, int frame) {
    return dynamic_cast<TimelineMovie&>(player.object("Skritek")).currentFrame() == frame;
}

bool basketGnomeIsThere() {
    return states().Chram.nuse > 0 && !states().Mravenecnik.nuseZem;
}

/// Out of the hatch, the droppings into the stove, and the empty basket down to the anthill.
void carryTheBasketInTheTemple(Player& player) {
    using namespace chram_steps;
    const auto& temple = states().Chram;
    if (temple.nuse == kClimbingOut)
        return climbOutWithTheBasket(player);
    if (temple.nuse == kGoingDown)
        return player.waitForExit("Mravenecnik", "Chram", 40);
    if (temple.bobky)
        return lightTheStove(player);
    if (temple.nuse != kAtHatchSide) {
        touchForTheBasket(player, "P28");
        return player.waitUntil("he stands at hatch 1", [&] { return temple.nuse == kAtHatchSide; });
    }
    touchForTheBasket(player, "P28");
    player.waitForExit("Mravenecnik", "Chram", 40);
}

/// Leaves by the door with the seed, down the mountain.
void leaveWithTheSeed(Player& player) {
    player.walkTo(kInsideTheDoor);
    player.tapWhenReady("Vchod");
    player.waitForArrival(3);
    player.tapWhenReady("P0");
    player.waitForExit("Jezero", "Hora", 30);
}

/// The basket to the stove and the bellows pumped, until a flask runs; the goblin drinks it.
void brewWithTheBasket(Player& player) {
    const auto& temple = states().Chram;
    if (basketGnomeIsThere())
        return carryTheBasketInTheTemple(player);
    if (temple.destilat || temple.skret == kGoblinOnTheDragon) {
        const int goblin = temple.skret;
        return player.waitUntil(
            "the goblin has moved on", [&] { return temple.skret != goblin; }, 120);
    }
    if (temple.ohen == 1) {
        chram_steps::pumpTheBellows(player);
        // Once the goblin has gone, the flask boils over into vapour.
        if (temple.skret == kGoblinGone)
            player.waitUntil(
                "the vapour rises", [&] { return player.hasAchievement("Destilat"); }, 60);
        return;
    }
    player.tapWhenReady("Nuse");
    player.waitUntil("he has picked the basket up", [&] { return basketGnomeShows(player, kAtBasketPlace); });
}

/// Two flasks for the goblin, and the seed once he has gone; for the vapour, one basket more before it.
void stepInTemple(Player& player, Goal goal) {
    const auto& temple = states().Chram;
    if (temple.titulky)
        return leaveTheRoof(player);
    if (temple.drak == kDragonGone && temple.ufoPrsten)
        return player.waitUntil(
            "the credits have run", [&] { return temple.titulky; }, kLongestWait);
    if (temple.skret < kGoblinGone || goal == Goal::Vapour)
        return brewWithTheBasket(player);
    if (temple.vzalSem)
        return leaveWithTheSeed(player);
    player.walkTo(kBySeed);
    player.tapWhenReady("Sem");
    player.waitUntil("the seed is taken", [&] { return temple.vzalSem; });
}

/// Off the vessel, the seed for the robot, and a word with him. Should the fight be over, the vessel takes
/// the ending on to the gardens.
void stepOnRobotMoon(Player& player, Goal /*goal*/) {
    const int robot = states().Robot.robot;
    if (robot == StatesRobot::kAsleep) {
        player.tapWhenReady("Prasivka");
        player.tapWhenReady("UfoOdlet");
        return player.waitForExit("Vesmir", "Robot", 30);
    }
    if (player.isEnabled("UfoVystup")) {
        player.tap("UfoVystup");
        return player.waitForArrival(kOutOfTheVessel);
    }
    if (robot == kRobotOnGuard) {
        player.walkTo(kBeforeTheRobot);
        player.drop(Items::sem, "Robot");
        return player.waitForHotspot("RobotSed");
    }
    if (robot == kRobotSitting)
        player.tapWhenReady("RobotSed");
    player.waitForExit("Jezero", "Robot", 120);
}

/// From the planet's close-up over the map to the robot moon with the seed, and back once he has fought.
void stepInSpace(Player& player, Goal /*goal*/) {
    const bool toTheRobot = states().Robot.robot != StatesRobot::kAsleep;
    const auto [body, closeUp] =
        toTheRobot ? std::pair{"MRobot", "MesicRobot"} : std::pair{"PMnisi", "PlanetaMnisi"};
    player.waitForFade();
    if (player.isEnabled(closeUp))
        return vesmir::land(player, closeUp, toTheRobot ? "Robot" : "Zahrady");
    if (!global().sensors().getSensor("Tablet"))
        return vesmir::openMap(player);
    vesmir::flyTo(player, body, closeUp);
}

const StringMap<void (*)(Player&, Goal)> kPlaces{{"Zahrady", stepInGardens},     {"Jezero", stepAtLake},
                                                 {"Mravenecnik", stepInAnthill}, {"Chram", stepInTemple},
                                                 {"Robot", stepOnRobotMoon},     {"Vesmir", stepInSpace}};

} // namespace

bool reached(Player& player, Goal goal) {
    if (!global().currentScene())
        return false;
    switch (goal) {
    case Goal::Seed: return states().Chram.vzalSem;
    case Goal::Vapour: return player.hasAchievement("Destilat");
    case Goal::Credits: return states().Chram.titulky && global().currentLevel() == "Zahrady";
    }
    return false;
}

bool inControlOnPlanet(Player& player) {
    if (!global().currentScene() || leaving())
        return false;
    if (player.hasControlOrNoGnome())
        return true;
    if (player.isEnabled("UfoVystup") || player.isEnabled("UfoOdlet"))
        return true;
    if (global().currentLevel() != "Chram" || !player.gnome().enabled())
        return false;
    return basketGnomeIsThere() || player.gnome().isPlayingOnFlute();
}

void playUntil(Player& player, Goal goal) {
    constexpr int kMostSteps = 300;
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return reached(player, goal) || inControlOnPlanet(player); },
            kLongestWait);
        if (reached(player, goal))
            return player.waitForControl();
        kPlaces.at(global().currentLevel())(player, goal);
    }
    fail("The walk over the planet goes round in circles");
}

} // namespace q3::monks
