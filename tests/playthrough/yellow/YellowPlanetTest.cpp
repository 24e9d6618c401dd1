#include "playthrough/space/VesmirSteps.h"
#include "playthrough/yellow/KlicniceSteps.h"
#include "playthrough/yellow/MlociSteps.h"
#include "playthrough/yellow/NadobaSteps.h"
#include "playthrough/yellow/PsychobroukSteps.h"
#include "playthrough/yellow/Spodek1Steps.h"
#include "playthrough/yellow/Spodek2Steps.h"
#include "playthrough/yellow/ZelvakSteps.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <set>

// The yellow planet played as one, by touches alone and across the scenes' own exits. Each step looks at how
// the game stands, so that the road can also go on from any save it made.
namespace q3 {

namespace {

constexpr int kFramesBetweenSaves = 211;
constexpr int kShards = 4;

/// How far a road goes.
enum class Goal {
    /// With the newts' glue from the landing, through the turtle and both caves back to the site with water.
    Water,
    /// From the landing to the take-off with the key.
    Key,
};

const std::set<std::string> kWaterLevels{"Nadoba", "Zelvak", "Spodek1", "Spodek2"};
const std::set<std::string> kPlanetLevels{"Nadoba", "Zelvak",      "Spodek1", "Spodek2",
                                          "Mloci",  "Psychobrouk", "Klicnice"};

bool reached(Goal goal) {
    const std::string& level = global().currentLevel();
    return goal == Goal::Water ? level == "Nadoba" && states().Nadoba.voda : level == "Vesmir";
}

bool hasGlueOrUsedIt() {
    return states().Mloci.vzalLepidlo || states().Nadoba.lepidloCount >= 0;
}

bool aboard(Player& player) {
    return player.gnome().positionId() == 24 || !player.gnome().visible();
}

void takeOff(Player& player) {
    if (!aboard(player)) {
        player.walkTo(9);
        player.tapWhenReady("Prasivka");
    }
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "Zluta");
}

void stepAtLandingSite(Player& player) {
    const StatesNadoba& site = states().Nadoba;
    if (states().Klicnice.vzalKlic) {
        takeOff(player);
    } else if (aboard(player)) {
        nadoba::getOut(player);
    } else if (!site.nadobaSlozena && !hasGlueOrUsedIt()) {
        player.tapWhenReady("P0");
        player.waitForExit("Psychobrouk", "Nadoba");
    } else if (!site.nadobaSlozena) {
        nadoba::mendFountain(player);
    } else if (!site.voda) {
        nadoba::leaveForTurtle(player);
    } else {
        player.walkTo(19);
        player.tapWhenReady("Otvor");
        player.waitForExit("Klicnice", "Klicnice");
    }
}

void stepInTrunk(Player& player) {
    using psychobrouk::Part;
    if (psychobrouk::stepInTrunk(player))
        return;
    const Part part = psychobrouk::partOf(player);
    if (part == Part::Antennae) {
        psychobrouk::goDownFromAntennae(player);
    } else if (part == Part::Cord) {
        psychobrouk::goDownFromCord(player);
    } else if (part == Part::Chimney) {
        psychobrouk::goDownToFloor(player);
    } else if (!hasGlueOrUsedIt()) {
        player.walkTo(1);
        player.tapWhenReady("P0");
        player.waitForExit("Mloci", "Psychobrouk");
    } else {
        player.walkTo(7);
        player.tapWhenReady("P9");
        player.waitForExit("Nadoba", "Psychobrouk");
    }
}

void stepAtNewts(Player& player) {
    const StatesMloci& record = states().Mloci;
    if (mloci::leverInReach(player)) {
        mloci::pumpToTheTop(player);
    } else if (!record.sceneMloci) {
        record.vzalLepidlo ? mloci::leaveForBeetle(player) : mloci::rideDown(player);
    } else if (!record.slyselDucha) {
        mloci::callWillowSpirit(player);
    } else if (!record.cepickaPryc) {
        mloci::wakeNewts(player);
        mloci::setChord(player);
        mloci::waitForTheDanceToEnd(player);
    } else if (!record.mladyVrbak) {
        mloci::dropSeed(player);
    } else if (!record.vzalLepidlo) {
        mloci::takeGlue(player);
    } else {
        mloci::rideUp(player);
    }
}

void stepAtTurtle(Player& player) {
    const int turtle = states().Zelvak.zelva;
    if (states().Nadoba.voda) {
        player.walkTo(1);
        player.tapWhenReady("P0");
        player.waitForExit("Nadoba", "Zelvak");
    } else if (turtle == 0) {
        zelvak::putTurtleToSleep(player);
    } else if (turtle == 1 && !states().Zelvak.slyselDucha) {
        zelvak::hearSpirit(player);
    } else if (turtle < 3) {
        zelvak::backTurtleOff(player);
    } else {
        zelvak::goDownTheHole(player);
    }
}

/// The liana cave's two banks do not meet but by the lianas: the pipe's side, and the bench's.
bool onBenchSide(Player& player) {
    const int at = player.gnome().positionId();
    return at == 4 || at == 5;
}

void stepInLianaCave(Player& player) {
    const bool bench = onBenchSide(player);
    const int liana = states().Spodek1.skretLiana;
    if (liana > 0) {
        states().Nadoba.voda ? spodek1::crossToPlatform(player, liana) : spodek1::crossToBench(player, liana);
    } else if (!states().Nadoba.voda) {
        if (bench) {
            // Saved at the way out, he must step back before he can take it.
            player.walkTo(5);
            player.tapWhenReady("P4");
            player.waitForExit("Spodek2", "Spodek1");
        } else {
            spodek1::crossToBench(player);
        }
    } else {
        bench ? spodek1::crossToPlatform(player) : spodek1::climbIntoPipe(player);
    }
}

void stepInPumpCave(Player& player) {
    if (!spodek2::stepTowardsTheFullVessel(player))
        spodek2::leave(player);
}

const StringMap<void (*)(Player&)> kPlaces{{"Nadoba", stepAtLandingSite},
                                           {"Psychobrouk", stepInTrunk},
                                           {"Mloci", stepAtNewts},
                                           {"Zelvak", stepAtTurtle},
                                           {"Spodek1", stepInLianaCave},
                                           {"Spodek2", stepInPumpCave},
                                           {"Klicnice", klicnice::finishChamber}};

/// Where the player may act through something else than the gnome: the cable car's lever, a liana.
bool inControl(Player& player) {
    if (player.hasControlOrNoGnome())
        return true;
    if (!global().currentScene())
        return false;
    const std::string& level = global().currentLevel();
    if (level == "Mloci")
        return mloci::leverInReach(player);
    if (level == "Spodek1") {
        const int liana = states().Spodek1.skretLiana;
        return liana > 0 && player.isEnabled(liana == 6 ? "Liana5" : fmt::format("Liana{}", liana + 1));
    }
    return false;
}

void playUntil(Player& player, Goal goal) {
    constexpr int kMostSteps = 300;
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return inControl(player); }, 120);
        if (reached(goal))
            return;
        kPlaces.at(global().currentLevel())(player);
    }
    fail("The walk over the planet goes round in circles");
}

/// After the small moon, the vessel flies to the yellow planet and lands.
void land(Player& player, Goal goal) {
    if (goal == Goal::Water)
        nadoba::bringGlue(player);
    player.goTo("Vesmir", "MesicekZluta");
    vesmir::flyTo(player, "PZluta", "PlanetaZluta");
    vesmir::land(player, "PlanetaZluta", "Nadoba");
    player.waitForLevel("Nadoba");
}

std::vector<CollectedSave> savesOfTheRoad(Goal goal) {
    Player player;
    player.start();
    land(player, goal);
    const SaveCollector collector(player, kFramesBetweenSaves);
    playUntil(player, goal);
    return collector.saves();
}

/// Whether the save is the first of a visit to its level.
bool firstOfAVisit(const std::vector<CollectedSave>& saves, std::size_t i) {
    return i == 0 || saves[i - 1].game.level != saves[i].game.level;
}

using YellowPlanet = GameTest;
/// The saves are shared out among several tests, which can run side by side. The road is finished from the
/// first save of each visit to a level; with QUENLITH_FINISH_EVERY_SAVE set, from all of them.
class YellowPlanetSaves : public testing::TestWithParam<std::tuple<Goal, int>> {};

} // namespace

TEST_F(YellowPlanet, TheGlueMendsTheFountainAndTheCavesFillIt) {
    land(player, Goal::Water);
    playUntil(player, Goal::Water);
    const StatesNadoba& site = states().Nadoba;
    EXPECT_TRUE(site.nadobaSlozena);
    EXPECT_TRUE(site.kytky);
    EXPECT_EQ(site.lepidloCount, 0);
    EXPECT_EQ(states().Zelvak.zelva, 3);
    EXPECT_FALSE(player.hasItem(Items::lepidlo));
}

/// The flowers that the pump cave watered draw the flies, at which the fish jumps.
TEST_F(YellowPlanet, BackWithWaterTheFishCatchesAtTheFliesForRybka) {
    land(player, Goal::Water);
    playUntil(player, Goal::Water);
    player.waitUntil("the flies have moved", [] { return states().Nadoba.mouchyNadoba; });
    player.walkTo(15);
    player.tapWhenReady("Ryba", 20);
    player.waitUntil("Rybka is granted", [&] { return player.hasAchievement("Rybka"); });
}

/// Back out of the hole, the code brings the turtle back onto it, and it spits out the beetle.
TEST_F(YellowPlanet, BackFromTheCavesTheCodeBringsTheTurtleBackForZelvak) {
    land(player, Goal::Water);
    playUntil(player, Goal::Water);
    nadoba::leaveForTurtle(player);
    player.waitForArrival(1);
    zelvak::press(player, zelvak::kCode);
    player.waitUntil("the beetle is out", [&] { return player.hasAchievement("Zelvak"); });
    player.waitUntil("the turtle is back on its hole", [] { return states().Zelvak.zelva == 0; });
    player.waitForControl();
    player.walkTo(1);
    player.tapWhenReady("P0");
    player.waitForExit("Nadoba", "Zelvak");
}

TEST_F(YellowPlanet, IsPlayedFromTheLandingToTheTakeOffWithTheKey) {
    land(player, Goal::Key);
    playUntil(player, Goal::Key);
    EXPECT_TRUE(player.hasItem(Items::klic));
    EXPECT_TRUE(player.hasAchievement("Jing"));
    EXPECT_TRUE(states().Nadoba.voda);
    EXPECT_TRUE(states().Mloci.cepickaPryc);
    EXPECT_FALSE(player.hasItem(Items::jing));
    EXPECT_FALSE(player.hasItem(Items::lepidlo));
}

TEST_P(YellowPlanetSaves, EachCanBeResumed) {
    const auto [goal, shard] = GetParam();
    const std::vector<CollectedSave> saves = savesOfTheRoad(goal);
    std::set<std::string> levels;
    for (const CollectedSave& save : saves)
        levels.insert(save.game.level);
    EXPECT_EQ(levels, goal == Goal::Water ? kWaterLevels : kPlanetLevels) << "each level saves the game";
    for (std::size_t i = shard; i < saves.size(); i += kShards)
        checkResume(
            saves[i],
            [&](Player& player) {
                if (firstOfAVisit(saves, i) || std::getenv("QUENLITH_FINISH_EVERY_SAVE"))
                    playUntil(player, goal);
            },
            inControl);
    fmt::print("{} saves in all\n", saves.size());
}

INSTANTIATE_TEST_SUITE_P(, YellowPlanetSaves,
                         testing::Combine(testing::Values(Goal::Water, Goal::Key),
                                          testing::Range(0, kShards)));

} // namespace q3
