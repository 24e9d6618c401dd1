#include "MlociSteps.h"
#include "game/gnome/Skritek.h"
#include "state/States.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::mloci {

namespace {

class Newts : public GameTest {};

/// Plays on from a save of this level to the way out.
void finish(Player& player) {
    if (leverInReach(player))
        pumpToTheTop(player);
    else if (states().Mloci.sceneMloci)
        rideUp(player);
    leaveForBeetle(player);
}

bool inControl(Player& player) {
    return player.hasControl() || leverInReach(player);
}

} // namespace

/// Down by car, up again by the lever, and off to the beetle.
void rideBothWays(Player& player) {
    player.goTo("Mloci", "Psychobrouk");
    player.waitForArrival(17);
    rideDown(player);
    EXPECT_TRUE(states().Mloci.sceneMloci);
    rideUp(player);
    EXPECT_FALSE(states().Mloci.sceneMloci);
    EXPECT_EQ(states().skretToId, -1);
    leaveForBeetle(player);
}

TEST_F(Newts, TheCableCarJoinsTheStationAndThePondBothWays) {
    rideBothWays(player);
}

TEST(NewtsSaves, EachSaveOfTheRidesResumes) {
    std::vector<CollectedSave> saves;
    {
        Player player;
        player.start();
        const SaveCollector collector(player, 600);
        rideBothWays(player);
        saves = collector.saves();
    }
    for (const CollectedSave& save : saves)
        checkResume(save, finish, inControl);
}

} // namespace q3::mloci
