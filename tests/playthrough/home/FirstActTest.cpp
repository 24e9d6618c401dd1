#include "drive/Script.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "playthrough/home/DomekSteps.h"
#include "playthrough/home/HoubarSteps.h"
#include "playthrough/home/KonstrukterSteps.h"
#include "playthrough/home/MustekSteps.h"
#include "playthrough/home/PrasivkaSteps.h"
#include "playthrough/space/VesmirSteps.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include "platform/files/DataFolder.h"

#include <sstream>

// The home planet from a new game to the first flight, by touches alone. The walk-through looks at how the
// game stands before each step, so that it can also go on from a save.
namespace q3 {

namespace {

constexpr int kFramesBetweenSaves = 157;
constexpr int kShards = 8;

bool hasBusinessInTheCave() {
    const States& game = states();
    return game.Prasivka.slyselDucha &&
           (!game.Konstrukter.mluvil || (game.Mustek.vzalOvladac && !game.Konstrukter.vzalPetku));
}

void stepInHouse(Player& player) {
    const States& game = states();
    if (!game.Konstrukter.mluvil || game.Mustek.vzalOvladac)
        domek::leaveForHill(player);
    else if (!game.Domek.vzalVanu)
        domek::carryBathtub(player);
    else if (!game.Domek.vzalStolicku)
        domek::carryStool(player);
    else
        domek::leaveForFootbridge(player);
}

void stepOnHill(Player& player) {
    if (!states().Prasivka.slyselDucha)
        prasivka::summonSpirit(player);
    else if (hasBusinessInTheCave())
        prasivka::leaveForCave(player);
    else
        prasivka::leaveForHouse(player);
}

void stepInCave(Player& player) {
    if (player.gnome().waiting || states().Konstrukter.nesePetku)
        player.wait(1); // for the inventor to take a delivery
    else if (!hasBusinessInTheCave())
        konstrukter::leaveForHill(player);
    else if (!states().Konstrukter.mluvil)
        konstrukter::talkToInventor(player);
    else
        konstrukter::cutBottle(player);
}

void stepInRavine(Player& player) {
    if (!states().Mustek.lavka)
        mustek::knockBridgeOver(player);
    else if (!states().Houbar.dostalNuz)
        mustek::leaveForGlade(player);
    else
        mustek::carryControllerOff(player);
}

void stepInGlade(Player& player) {
    const auto& glade = states().Houbar;
    if (glade.dostalNuz) {
        houbar::leaveForFootbridge(player);
    } else if (!glade.houbyVyrostly) {
        player.walkTo(10);
        houbar::makeSpiritsDance(player);
    } else if (!glade.kartyNaParezu) {
        houbar::askForKnife(player);
    } else {
        player.walkTo(5);
        houbar::winKnife(player);
    }
}

struct Place {
    void (*step)(Player&);
    int middleWaypoint;
};

const StringMap<Place> kPlaces{{"Domek", {stepInHouse, 3}},
                               {"Prasivka", {stepOnHill, 10}},
                               {"Konstrukter", {stepInCave, 2}},
                               {"Mustek", {stepInRavine, 2}},
                               {"Houbar", {stepInGlade, 10}}};

/// A game saved during the fade of an exit resumes on the exit, which only works when he walks up to it.
bool standsOnAnExit(Player& player) {
    const auto under = global().sensors().getSensor(fmt::format("P{}", player.gnome().positionId()));
    return under && isWalkCursor(under->cursor()) && under->cursor() != Cursor::Walk;
}

void playUntilTheFirstFlight(Player& player) {
    constexpr int kMostSteps = 200;
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return player.hasControlOrNoGnome(); }, 120);
        if (global().currentLevel() == "Vesmir")
            return;
        const Place& place = kPlaces.at(global().currentLevel());
        if (standsOnAnExit(player))
            player.walkTo(place.middleWaypoint);
        place.step(player);
    }
    fail("The walk-through goes round in circles");
}

std::vector<CollectedSave> savesOfAPlayThrough() {
    Player player;
    player.start();
    player.resume();
    const SaveCollector collector(player, kFramesBetweenSaves);
    playUntilTheFirstFlight(player);
    return collector.saves();
}

using FirstAct = GameTest;
/// The saves are shared out among several tests, which can run side by side. The act is finished from the
/// first save of each scene; with QUENLITH_FINISH_EVERY_SAVE set, from all of them.
using FirstActSaves = testing::TestWithParam<int>;

} // namespace

TEST_F(FirstAct, PlaysFromAnEmptyStorageFolderToTheSpaceMap) {
    player.resume();
    playUntilTheFirstFlight(player);
    EXPECT_TRUE(states().Prasivka.sestavilUfo);

    // The vessel first brings the picker his knife back.
    player.waitForLevel("Houbar");
    player.waitForLevel("Vesmir");
    EXPECT_TRUE(player.hasAchievement("Kudla"));
    EXPECT_FALSE(player.hasItem(Items::kudla));
    vesmir::openMap(player);
}

TEST_P(FirstActSaves, EachCanBeResumed) {
    const std::vector<CollectedSave> saves = savesOfAPlayThrough();
    for (std::size_t i = GetParam(); i < saves.size(); i += kShards) {
        const bool firstOfItsScene = i == 0 || saves[i - 1].game.level != saves[i].game.level;
        checkResume(saves[i], [&](Player& player) {
            if (firstOfItsScene || std::getenv("QUENLITH_FINISH_EVERY_SAVE"))
                playUntilTheFirstFlight(player);
        });
    }
    fmt::print("{} saves in all\n", saves.size());
}

INSTANTIATE_TEST_SUITE_P(, FirstActSaves, testing::Range(0, kShards));

/// The steps of the route that the documentation gives for the shell, without its comments.
std::vector<std::string> documentedRoute() {
    DiskFileSystem disk;
    const Bytes file = DataFolder(disk, QUENLITH_DOCS_DIR).read("first-act.route");
    std::istringstream lines(std::string(file.begin(), file.end()));
    std::vector<std::string> steps;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && !line.starts_with('#'))
            steps.push_back(line);
    return steps;
}

TEST(FirstActRoute, TheDocumentedStepsPlayItFromTheTitleScreenToTheMap) {
    // It waits for what can be seen, never for a count of frames.
    const std::vector<std::string> route = documentedRoute();
    for (const std::string& step : route)
        EXPECT_FALSE(step.starts_with("wait:")) << step;
    Player player;
    Script script(player);
    script.run(route);
    EXPECT_EQ(player.game().errors(), std::vector<std::string>{});
    ASSERT_TRUE(script.succeeded()) << script.report();
    EXPECT_TRUE(states().Prasivka.sestavilUfo);
    EXPECT_TRUE(player.hasAchievement("Kudla"));
    EXPECT_TRUE(player.isEnabled("PDomovska"));
}

} // namespace q3
