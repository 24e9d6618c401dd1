/*
 * Throws seeded random orders at the gnome and checks that he ends up on a waypoint and still
 * obeys. pester() sends a burst of actions through act() and walk(), some of them from inside his
 * own callbacks. One test runs this over many seeds, and the other compares two traces made with
 * the same seed. All choices come from the Random passed in, so a failing seed can be replayed.
 */
#include "CourseTest.h"
#include "engine/core/Random.h"

namespace q3 {
namespace {

class GnomeUnderRandomOrders : public CourseTest {
protected:
    /// A burst of what players and scenes do, often within a frame or two of each other.
    void pester(Random& random) {
        course().onEvent = [&](const std::string&) {
            // An order given here can itself raise events, so the flag stops a callback from
            // nesting orders inside orders.
            if (random.chance(0.1) && !std::exchange(mInCallback, true)) {
                walk(random);
                mInCallback = false;
            }
        };
        for (int count = 1 + random.below(8); count > 0; --count) {
            act(random);
            player.waitFrames(random.below(random.chance(0.4) ? 3 : 50));
        }
        // The handler refers to the caller's Random, which may be gone by the time of the next
        // event.
        course().onEvent = nullptr;
    }

    /// Mostly nearby, so that short walks and turns are common; now and then off the course.
    int pickGoal(Random& random) {
        // The shift by -2 puts the near picks on both sides of his current waypoint. Either pick
        // may give a number that does not exist.
        return random.chance(0.7) ? gnome().WPCurrentId() + random.below(5) - 2 : random.below(20) - 1;
    }

    void walk(Random& random) {
        const int goal = pickGoal(random);
        if (random.chance(0.15))
            gnome().walkToAndDo(goal, "Act");
        else
            gnome().onSensorPressed(goal, random.chance(0.3) ? Order::Forced : Order::Player);
    }

    void act(Random& random) {
        Skritek& g = gnome();
        const int goal = pickGoal(random);
        const int side = random.chance(0.5) ? 1 : -1;
        // Numbers without a case of their own fall to walk(), so most actions are plain orders.
        switch (random.below(20)) {
        case 0: return g.setForceRun(side > 0);
        case 1: return g.setForceWalk(side > 0);
        case 2: return side > 0 ? g.ne() : g.radost();
        case 3: g.mustCrawl = random.chance(0.2); return;
        case 4: g.requirePoseDirection = random.chance(0.3) ? side : 0; return;
        case 5: return g.moveToWaypoint(goal, random.below(20) - 1);
        case 6:
            // The flute is started only when he stands exactly on his waypoint, as a scene would
            // do it.
            if (g.atPosition() >= 0 && feet() == placeOf(g.atPosition()))
                random.chance(0.5) ? g.playFluete(1000, 0, side) : g.listenFluete(0, side, 1000);
            return;
        default: return walk(random);
        }
    }

    /// Where he is and what he shows, after each burst.
    std::vector<std::string> trace() {
        Random random(7);
        std::vector<std::string> lines;
        for (int burst = 0; burst < 40; ++burst) {
            pester(random);
            // Position and frame are included, so that even a drift of one frame between two runs
            // shows up.
            lines.push_back(fmt::format("{} {} {} {}", gnome().describe(), feet().x, feet().y,
                                        gnome().instance()->currentFrame()));
        }
        return lines;
    }

    bool mInCallback = false;
};

TEST_F(GnomeUnderRandomOrders, AlwaysComesToRestOnAWaypointAndTakesOrdersAgain) {
    for (int seed = 1; seed <= 3000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        gnome().moveToWaypoint(random.below(Course::kIsland));
        pester(random);
        player.wait(2); // a flute that waits for a turn is raised by now
        const int at = rest();
        // No route leads from the island to the course, so there is no neighbour to send him to.
        if (at == Course::kIsland)
            continue;
        // From 0 and from 15 the next waypoint is 1. Elsewhere it is the number below, so from 7
        // he goes to 6.
        const int neighbour = at == 0 || at == 15 ? 1 : at - 1;
        gnome().onSensorPressed(neighbour);
        EXPECT_EQ(rest(), neighbour);
        takeEvents();
    }
}

TEST_F(GnomeUnderRandomOrders, DoesTheSameWithTheSameSeed) {
    // Both runs begin with a restart and a fresh SetUp(), so that neither inherits anything from
    // what ran before it.
    player.restart();
    SetUp();
    const auto first = trace();
    player.restart();
    SetUp();
    EXPECT_EQ(trace(), first);
}

} // namespace
} // namespace q3
