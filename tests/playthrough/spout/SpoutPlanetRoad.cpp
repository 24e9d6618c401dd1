#include "playthrough/spout/SpoutPlanetRoad.h"
#include "engine/core/Error.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "playthrough/space/VesmirSteps.h"
#include "playthrough/spout/CertiSteps.h"
#include "playthrough/spout/KraterSteps.h"
#include "playthrough/spout/MesicSteps.h"
#include "playthrough/spout/SopouchySteps.h"
#include "playthrough/spout/TotemyJeskyneSteps.h"
#include "playthrough/spout/TotemySteps.h"
#include "state/Items.h"
#include "state/States.h"

namespace q3::spout {

namespace {

constexpr int kCraterCockpit = 28;
constexpr int kMoonCockpit = 3;
constexpr std::string_view kMoonTakeOff = "MesicSopouchova";

/// A way out on foot: the edge waypoint, the one inside it, and the level and entry tag it leads to.
struct Edge {
    int edge;
    int inside;
    std::string_view level;
    std::string_view tag;
};

constexpr Edge kCraterToTotems{6, 5, "Totemy", "Krater"};
constexpr Edge kTotemsToCrater{0, 1, "Krater", "Totemy"};
constexpr Edge kTotemsToSpouts{11, 10, "Sopouchy", "Totemy"};
constexpr Edge kSpoutsToTotems{0, 1, "Totemy", "Sopouchy"};

bool craterOpen() {
    return states().Krater.odstrelen;
}

/// Out that way, taken from the waypoint inside: a game saved as he reached the edge has him standing on it,
/// from where its hotspot leads nowhere.
void leaveBy(Player& player, const Edge& way) {
    player.waitForControl();
    if (player.gnome().isStandingAt(way.edge))
        player.walkTo(way.inside);
    player.tapWhenReady("P" + std::to_string(way.edge));
    player.waitForExit(way.level, way.tag);
}

/// On the surface: out of the landed vessel and on to the totems; once the crater is open, away.
void stepAtCrater(Player& player) {
    if (states().Krater.vJeskyni)
        return krater::leaveForTheDevils(player);
    if (craterOpen())
        return krater::flyOff(player);
    if (player.gnome().WPCurrentId() == kCraterCockpit)
        return krater::getOut(player);
    leaveBy(player, kCraterToTotems);
}

/// Till the lift is open the way leads on to the spouts; then down to the devils, and back to the crater
/// after the blast.
void stepOnTotems(Player& player) {
    if (craterOpen())
        return leaveBy(player, kTotemsToCrater);
    if (liftOpen())
        return totemy::rideDown(player);
    leaveBy(player, kTotemsToSpouts);
}

void stepAtSpouts(Player& player) {
    if (!states().Sopouchy.totemDole)
        return sopouchy::rockTheTotem(player);
    if (!liftOpen())
        return sopouchy::slideDown(player);
    leaveBy(player, kSpoutsToTotems);
}

void stepInTotemCave(Player& player) {
    if (!liftOpen())
        totemyjeskyne::openTheLift(player);
    totemyjeskyne::climbToSpouts(player);
}

/// The lift takes him up from its foot.
void rideUpFromTheDevils(Player& player) {
    constexpr int kLiftFoot = 14;
    player.walkTo(kLiftFoot);
    player.tapWhenReady("P16");
    player.waitForExit("Totemy", "Certi");
}

void stepAmongDevils(Player& player) {
    const StatesCerti& cave = states().Certi;
    if (craterOpen())
        return rideUpFromTheDevils(player);
    if (cave.koule)
        return certi::pushTheBallOut(player);
    if (player.hasItem(Items::mandragora) && !cave.vKotli)
        return certi::throwTheMandrake(player);
    certi::haulTheBallOut(player);
}

/// On the map: from the spout planet's close-up to the shot-off moon, which the blast has put there.
void stepOnMap(Player& player) {
    player.waitForFade();
    if (!global().sensors().getSensor("Tablet"))
        vesmir::openMap(player);
    vesmir::flyToMoon(player, "MSopouch", "Mesic");
}

/// The moon asks only for the flute: out of the vessel, the thanking spirit called, back in and away.
void stepOnMoon(Player& player) {
    if (player.gnome().WPCurrentId() == kMoonCockpit)
        return mesic::getOut(player);
    mesic::callTheSpirit(player);
    mesic::flyOff(player);
}

/// A step that leaves its scene ends as the fade begins; the next one is taken in the scene it leads to.
void waitForTheNextScene(Player& player) {
    const std::string next = global().destination();
    if (!next.empty() && next != global().currentLevel())
        player.waitForLevel(next);
}

const StringMap<void (*)(Player&)> kPlaces{{"Krater", stepAtCrater},   {"Totemy", stepOnTotems},
                                           {"Sopouchy", stepAtSpouts}, {"TotemyJeskyne", stepInTotemCave},
                                           {"Certi", stepAmongDevils}, {"Vesmir", stepOnMap},
                                           {"Mesic", stepOnMoon}};

} // namespace

bool liftOpen() {
    const StatesTotemy& totems = states().Totemy;
    return totems.totem1 == 2 && totems.totem2 == 5 && totems.totem3 == 0;
}

bool inControlOnPlanet(Player& player) {
    if (player.hasControlOrNoGnome())
        return true;
    return global().currentScene() && (player.isEnabled("UfoVystup") || player.isEnabled("UfoOdlet"));
}

void playPlanetUntilTakeOffFromMoon(Player& player) {
    constexpr int kMostSteps = 60;
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return inControlOnPlanet(player); }, 120);
        if (global().currentLevel() == "Vesmir" && global().lastScenePosition() == kMoonTakeOff)
            return;
        kPlaces.at(global().currentLevel())(player);
        waitForTheNextScene(player);
    }
    fail("The walk over the planet goes round in circles");
}

} // namespace q3::spout
