/*
 * Checks how the gnome walks the course: every kind of stretch, speed, turning back, actions at
 * waypoints, refused orders, saved walks and faulty walk data. A test usually places him with
 * moveToWaypoint(), sends him off with an order and lets rest() confirm both the waypoint and the
 * exact spot. Forced orders are used where the limits on a player's orders would get in the way,
 * and order() where those limits matter. Checks on the way run inside the wait's condition.
 */
#include "CourseTest.h"

#include "assets/WalkData.h"
#include "game/pathfinding/Graph.h"

#include <set>

namespace q3 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using GnomeWalking = CourseTest;

TEST_F(GnomeWalking, CrossesEveryTypeOfArcBothWaysAtBothSpeeds) {
    using enum WalkType;
    const struct {
        int a, b;
        WalkType type;
    } arcs[] = {{1, 2, Walking},   {2, 3, Walking34}, {3, 4, Walking34},  {4, 5, Vertical}, {6, 7, Jumping},
                {7, 8, Jumping34}, {8, 9, Crawling},  {10, 11, Climbing}, {11, 12, Stairs}, {12, 13, None}};
    for (const auto& arc : arcs) {
        // Three bits make the eight variants: the first picks the direction, the second the side
        // he faces at the start, the third running or walking. Variant 5 thus runs from a to b,
        // facing -1 at first.
        for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7}) {
            const auto [from, to] = variant & 1 ? std::pair(arc.a, arc.b) : std::pair(arc.b, arc.a);
            SCOPED_TRACE(fmt::format("{} to {}, variant {}", from, to, variant));
            gnome().moveToWaypoint(from, -1, variant & 2 ? 1 : -1);
            gnome().setForceRun(variant & 4);
            gnome().setForceWalk(!(variant & 4));
            gnome().onSensorPressed(to, Order::Forced);

            std::set<WalkType> whileMoving;
            player.waitUntil("he arrives", [&, last = feet()]() mutable {
                // A longer step between two checks would mean that he jumps instead of moving
                // smoothly.
                EXPECT_LT((feet() - last).length(), 20);
                // The type is recorded only when his feet have moved, so turns on the spot do not
                // count.
                if (std::exchange(last, feet()) != feet())
                    whileMoving.insert(gnome().walkType());
                return gnome().WPCurrentId() == to;
            });
            EXPECT_THAT(whileMoving, Contains(arc.type));
            EXPECT_EQ(rest(), to);
            // Only the crawling stretch leaves him down at its end.
            EXPECT_EQ(gnome().isStanding(), arc.type != Crawling);
        }
    }
}

TEST_F(GnomeWalking, GoesTheWholeCourseAndBackWithoutSkippingOrWalkingBackwards) {
    for (const int variant : {0, 1, 2, 3}) {
        // The first bit chooses between going from 12 to 15 and from 15 to 13, and the second
        // makes him walk.
        const int goal = variant & 1 ? 15 : 13;
        gnome().setForceWalk(variant & 2);
        gnome().moveToWaypoint(variant & 1 ? 12 : 15, goal);
        player.waitUntil(
            "he arrives",
            [&, last = feet()]() mutable {
                const Point step = feet() - std::exchange(last, feet());
                EXPECT_LT(step.length(), 20) << gnome().describe();
                // Near a waypoint he may be turning, so his direction is judged only when he is
                // more than 20 units away from it.
                const bool withinStretch = (feet() - placeOf(gnome().WPCurrentId())).length() > 20;
                if (gnome().walkType() == WalkType::Walking && withinStretch) {
                    // A positive scaleX goes with moving left: a step of 5 to the right needs a
                    // negative scale to keep the product at or below zero.
                    EXPECT_LE(step.x * gnome().instance()->scaleX(), 0) << gnome().describe();
                }
                return gnome().WPCurrentId() == goal;
            },
            120);
        EXPECT_EQ(rest(), goal);
    }
}

TEST_F(GnomeWalking, ReportsEachLabelOnceAndRunsTheNewestActionFirst) {
    gnome().moveToWaypoint(0);
    gnome().walkToAndDo(2, "Dig");
    gnome().addOnWPAction(2, "Sniff");
    // Waypoint 1 is only passed on the way to 2, so this action must not run then, nor on the
    // later visit.
    gnome().addOnWPAction(1, "Passed");
    EXPECT_EQ(rest(), 2); // though neither action gave him anything to do
    EXPECT_THAT(takeEvents(),
                ElementsAre("leave P1 for 0", "enter P0", "leave P0 for 1", "enter P1", "leave P1 for 2",
                            "enter Gate", "leave Gate for 2", "enter P2", "Sniff at 2", "Dig at 2"));
    order(1);
    EXPECT_EQ(rest(), 1);
    EXPECT_THAT(takeEvents(), Not(Contains("Passed at 1")));
}

TEST_F(GnomeWalking, HopsUprightOnASlopeAndTurnsAsRequiredBeforeHeActs) {
    gnome().moveToWaypoint(13);
    gnome().walkToAndDo(14, "Look");
    waitFor("enter P14");
    // Arriving is reported before the turn, and the action has to wait until the turn is over.
    EXPECT_TRUE(gnome().isTurning());
    EXPECT_THAT(course().events, Not(Contains("Look at 14")));
    waitFor("Look at 14");
    player.wait(0.4);
    EXPECT_NEAR(gnome().instance()->rotation(), 0.1, 1e-9);

    gnome().moveToWaypoint(0);
    gnome().walkToAndDo(1, "Wave");
    // Set after the order, yet it still counts, because he has not arrived yet.
    gnome().requirePoseDirection = Directions::DIRECTION_LEFT;
    waitFor("Wave at 1");
    EXPECT_EQ(gnome().poseDirection(), Directions::DIRECTION_LEFT);
}

TEST_F(GnomeWalking, RunsPathsOfMoreThan200UnitsUnlessASwitchSaysOtherwise) {
    const struct {
        int goal;
        bool forceRun, forceWalk;
        int fps;
    } cases[] = {{0, false, false, 50}, {15, false, false, 120}, {0, true, false, 120}, {15, true, true, 50}};
    for (const auto& c : cases) {
        // Both goals lie to the left of 1, so he starts out facing the way he has to go.
        gnome().moveToWaypoint(1, -1, Directions::DIRECTION_LEFT);
        gnome().setForceRun(c.forceRun);
        gnome().setForceWalk(c.forceWalk);
        gnome().onSensorPressed(c.goal, Order::Forced);
        EXPECT_EQ(gnome().fps(), c.fps);
        EXPECT_EQ(rest(), c.goal);
    }
}

TEST_F(GnomeWalking, TurnsBackInMidStretchAtAnyMomentAndASecondOrderDoesNotTurnHimAgain) {
    const struct {
        int from, to;
        bool walk;
    } cases[] = {{1, 2, false}, {1, 2, true}, {2, 1, false}, {8, 9, true}, {2, 3, true}};
    for (const auto& c : cases) {
        // Counts the frames between setting off and turning back, from the very first moment to
        // well into the stretch.
        for (const int frames : {0, 1, 2, 3, 20}) {
            SCOPED_TRACE(fmt::format("{} to {}, after {} frames", c.from, c.to, frames));
            gnome().moveToWaypoint(c.from);
            gnome().setForceWalk(c.walk);
            gnome().onSensorPressed(c.to, Order::Forced);
            player.waitUntil("he sets off", [&] { return gnome().isWalking(); });
            player.waitFrames(frames);
            takeEvents();
            // The same order comes four times, nine frames apart, so that some repeats can fall
            // into the turn. They must not send him the other way again.
            for (int repeat = 0; repeat < 4; ++repeat) {
                gnome().onSensorPressed(c.from, Order::Forced);
                player.waitFrames(9);
            }
            EXPECT_EQ(rest(), c.from);
            EXPECT_THAT(takeEvents(), Not(Contains(fmt::format("enter P{}", c.to))));
        }
    }
}

TEST_F(GnomeWalking, KeepsHisGoalUntilHeReachesItOrIsStopped) {
    gnome().moveToWaypoint(1);
    gnome().onSensorPressed(3, Order::Forced);
    player.waitUntil("he sets off", [&] { return gnome().isWalking(); });
    EXPECT_EQ(gnome().goalId(), 3);
    gnome().stopWalk();
    // The goal is dropped within the call, before he has come to a halt.
    EXPECT_EQ(gnome().goalId(), kNoWaypoint);
    gnome().onSensorPressed(2, Order::Forced);
    EXPECT_EQ(rest(), 2);
    EXPECT_EQ(gnome().goalId(), kNoWaypoint);
}

TEST_F(GnomeWalking, ObeysTheSceneFromInsideItsLabelCallbacks) {
    const struct {
        const char* event;
        std::function<void()> action;
        int end;
    } cases[] = {
        {"leave P1 for 2", [&] { gnome().stopWalk(); }, 1},
        {"leave P1 for 2", [&] { gnome().onSensorPressed(0, Order::Forced); }, 0},
        {"leave Gate for 2", [&] { gnome().moveToWaypoint(5, 6); }, 6},
        {"enter Gate", [&] { gnome().moveToWaypoint(Course::kIsland); }, Course::kIsland},
        {"enter P2", [&] { gnome().onSensorPressed(15, Order::Forced); }, 15},
        {"enter P2", [&] { gnome().stopWalk(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // The walk from 0 to 3 passes P1, Gate and P2, so every event in the table occurs on it.
        gnome().moveToWaypoint(0, 3);
        course().onEvent = [&](const std::string& event) {
            // The handler removes itself before it acts, so events raised by the action cannot set
            // it off again.
            if (event == c.event && std::exchange(course().onEvent, nullptr))
                c.action();
        };
        EXPECT_EQ(rest(), c.end);
    }
}

TEST_F(GnomeWalking, RefusesThePlayerWhenHeShould) {
    // He already stands on 1, so this order moves him nowhere, but it still starts the pause
    // before the next is taken.
    gnome().onSensorPressed(1);
    player.wait(0.25);
    gnome().onSensorPressed(2); // too soon
    EXPECT_FALSE(gnome().isWalking());
    player.wait(0.05);
    gnome().onSensorPressed(2);
    EXPECT_TRUE(gnome().isWalking());
    EXPECT_EQ(rest(), 2);

    order(3);
    // order() has waited long enough for this one, so it is refused for the kind of stretch and
    // not for coming too soon.
    order(1); // on a three-quarter stretch
    EXPECT_EQ(rest(), 3);

    gnome().setEnabled(false);
    order(2);
    EXPECT_EQ(rest(), 3);
    gnome().setEnabled(true);

    gnome().waiting = true;
    order(2);
    // While waiting is set he answers an order with the pose Ne instead of setting off.
    EXPECT_THAT(gnome().describe(), testing::StartsWith("idle at 3, pose Ne,"));
}

TEST_F(GnomeWalking, ShrugsAtWaypointsThatHeCannotReachOrThatDoNotExist) {
    // The island exists but cannot be reached, 17 is one past the last waypoint, and the rest lie
    // far outside on either side.
    for (const int id : {Course::kIsland, Course::kWaypoints, 255, 100000, -2}) {
        order(id);
        EXPECT_THAT(gnome().describe(), testing::StartsWith("idle at 1, pose Nevim,"));
        EXPECT_EQ(rest(), 1);
    }
    // A start or a goal that does not exist voids the whole call, so he neither moves nor reports
    // a label.
    gnome().moveToWaypoint(Course::kWaypoints, 2);
    gnome().moveToWaypoint(1, 255);
    EXPECT_EQ(rest(), 1);
    EXPECT_THAT(takeEvents(), Not(Contains(testing::HasSubstr(" P"))));
}

TEST_F(GnomeWalking, ResumesASavedWalkOrFallsBackToAWaypointThatExists) {
    // Each triple holds the saved start, the saved goal and where he must end. A bad goal leaves
    // him at the start, as 5 and 99 end at 5. A bad start puts him on 1, whatever the goal.
    for (const auto& [from, to, end] : {std::tuple{5, 6, 6}, {5, 99, 5}, {99, 6, 1}, {-1, -1, 1}}) {
        states().skretFromId = from;
        states().skretToId = to;
        // Loading the level runs onInit(), which reads the saved waypoints, so they have to be set
        // before this.
        player.goTo(Course::kLevel);
        EXPECT_EQ(rest(), end);
        order(2);
        EXPECT_EQ(rest(), 2);
    }
}

TEST_F(GnomeWalking, StopsWhereAStretchHasNoFramesAndSaysSo) {
    // Replaces the course with three waypoints in a row, of which only the stretch from 0 to 1 has
    // frames. Waypoint 1 stays at (300, 900), as rest() compares his feet with placeOf(1).
    gnome().load({.x = {100, 200, 300, 300},
                  .y = {900, 900, 900, 900},
                  .scale = {1, 1, 1, 1},
                  .rotation = {0, 0, 0, 0},
                  .labelsAt = {{1, "P0"}, {3, "P1"}},
                  .labelsRight = {{1, "P0P1"}},
                  .nodes = {{100, 900}, {300, 900}, {700, 900}},
                  .arcs = {{'w', 0, 1}, {'w', 1, 2}}});
    gnome().init(course().scope(), [](std::string_view) {}, {});
    gnome().moveToWaypoint(0, 2);
    // Without frames for the second stretch he stops at 1 instead of vanishing or hanging on the
    // way to 2.
    EXPECT_EQ(rest(), 1);
    EXPECT_THAT(player.game().logLines(), Contains(testing::HasSubstr("INVISIBLE ANIMATION P1P2")));
}

TEST_F(GnomeWalking, CrawlsWhereHeMustAndGetsUpForAQueuedAnimation) {
    gnome().mustCrawl = true;
    order(0);
    player.waitUntil("he crawls", [&] { return gnome().isCrawling(); });
    EXPECT_EQ(rest(), 0);
    // He stays down after arriving, so getting up below is due to the queued animation alone.
    EXPECT_FALSE(gnome().isStanding());
    gnome().addIdleAction("Opras");
    player.waitUntil("he dusts himself off",
                     [&] { return gnome().describe().find("Opras") != std::string::npos; });
    EXPECT_TRUE(gnome().isStanding());
}

} // namespace
} // namespace q3
