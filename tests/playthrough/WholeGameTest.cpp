#include "playthrough/home/FirstActRoad.h"
#include "playthrough/monks/MonksPlanetRoad.h"
#include "playthrough/space/MesicekSteps.h"
#include "playthrough/space/VesmirSteps.h"
#include "playthrough/spout/SpoutPlanetRoad.h"
#include "playthrough/termite/TermitePlanetRoad.h"
#include "playthrough/yellow/YellowPlanetRoad.h"
#include "state/Items.h"
#include "state/States.h"
#include "support/GameTest.h"

// The game played from an empty storage folder in the story's order, by touches alone: no state is set by
// hand, and the items cross between the planets as the story carries them.
namespace q3 {

namespace {

/// Once the vessel has left the planet behind.
void openTheMapAfterTakeOff(Player& player) {
    player.waitForLevel("Vesmir");
    player.waitForFade();
    vesmir::openMap(player);
}

/// Home, until the vessel has brought the picker his knife back and stands by on the map.
void playTheHomePlanet(Player& player) {
    player.resume();
    home::playUntilTheFirstFlight(player);
    player.waitForLevel("Houbar");
    player.waitForLevel("Vesmir");
    vesmir::openMap(player);
}

/// The first visit to the small moon: out of the vessel and back in, which opens the way to the yellow
/// planet.
void visitTheSmallMoon(Player& player) {
    vesmir::flyToMoon(player, "PMesicek", "Mesicek");
    player.waitForLevel("Mesicek");
    mesicek::getOut(player);
    mesicek::takeOff(player);
    openTheMapAfterTakeOff(player);
}

/// From the open map, flies to a planet and lands at its scene.
void landOn(Player& player, std::string_view body, std::string_view closeUp, std::string_view level) {
    vesmir::flyTo(player, body, closeUp);
    vesmir::land(player, closeUp, level);
    player.waitForLevel(level);
}

void playTheYellowPlanet(Player& player) {
    landOn(player, "PZluta", "PlanetaZluta", "Nadoba");
    yellow::playUntil(player, yellow::Goal::Key);
    openTheMapAfterTakeOff(player);
}

/// Back on the small moon, the key from the yellow planet bends the beetle's tail, and the moon flies on.
void bendTheSmallMoonsTail(Player& player) {
    vesmir::flyToMoon(player, "PMesicek", "Mesicek");
    player.waitForLevel("Mesicek");
    mesicek::getOut(player);
    mesicek::callStar(player);
    mesicek::solveStar(player);
    mesicek::goDown(player);
    mesicek::wakeBeetle(player);
    mesicek::useKey(player);
    mesicek::climbOut(player);
    mesicek::takeOff(player);
    openTheMapAfterTakeOff(player);
}

void playTheTermitePlanet(Player& player) {
    landOn(player, "PTermiti", "PlanetaTermiti", "Louka");
    termite::playPlanetUntilTakeOff(player);
}

/// From the termite planet to the crater, where the mandrake from the meadow ends in the devils' ball; the
/// blast shoots the moon off, and the vessel flies on to it.
void playTheSpoutPlanet(Player& player) {
    openTheMapAfterTakeOff(player);
    landOn(player, "PSopouchova", "PlanetaSopouchova", "Krater");
    spout::playPlanetUntilTakeOffFromMoon(player);
}

/// From the shot-off moon to the monks' gardens, on to the seed, the robot moon and the ending, and down from
/// the temple's roof to the gardens after the credits.
void playTheMonksPlanet(Player& player) {
    openTheMapAfterTakeOff(player);
    landOn(player, "PMnisi", "PlanetaMnisi", "Zahrady");
    monks::playPlanetToTheCredits(player);
}

using WholeGame = GameTest;

} // namespace

TEST_F(WholeGame, IsPlayedInTheStorysOrderFromANewGameToTheCredits) {
    playTheHomePlanet(player);
    visitTheSmallMoon(player);
    playTheYellowPlanet(player);
    EXPECT_TRUE(player.hasItem(Items::klic));
    bendTheSmallMoonsTail(player);
    EXPECT_TRUE(states().Mesicek.letiNahoru);
    playTheTermitePlanet(player);
    EXPECT_TRUE(states().Louka.volnyUfo);
    EXPECT_EQ(global().lastScenePosition(), "Louka");
    EXPECT_TRUE(player.hasItem(Items::mandragora));
    playTheSpoutPlanet(player);
    EXPECT_TRUE(states().Krater.odstrelen);
    EXPECT_FALSE(player.hasItem(Items::mandragora));
    EXPECT_EQ(global().lastScenePosition(), "MesicSopouchova");
    playTheMonksPlanet(player);
    EXPECT_TRUE(states().Chram.hvezdy);
    EXPECT_EQ(states().Chram.drak, 10);
    EXPECT_EQ(global().currentLevel(), "Zahrady");
}

} // namespace q3
