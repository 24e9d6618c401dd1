/*
 * Checks the tables that lead a basket carrier between hatch, stove and basket place. A route is
 * one passage to start with and a queue of those to follow, chosen by the frame he stands at, the
 * touched hotspot and whether the basket is full. Only the three standing places give a route. The
 * remaining tests follow a saved frame: it is first restored to one from which he can move on, and
 * that frame then names the waypoint where the hidden gnome waits.
 */
#include "scenes/monks/chram/BasketRoutes.h"

#include "scenes/monks/chram/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace q3::chram {
namespace {

// A full basket ends at the stove with kEmptying, an empty one with kAtStove. The -19 is the
// caller's own value, handed through to the end of each route that puts the basket down. From the
// stove each route begins with the same two leaving passages.
TEST(BasketRoutes, LeadFromEachPlaceTowardTheTouchedHotspot) {
    const struct {
        int frame;
        std::string_view hotspot;
        bool full;
        BasketRoute route;
    } cases[] = {
        {kAtHatchSide, "P22", true, {kHatchToStove, {kReachingStove, kEmptying}}},
        {kAtHatchSide, "P22", false, {kHatchToStove, {kReachingStove, kAtStove}}},
        {kAtHatchSide, "P29", true, {kCarryingHome, {kAtBasketPlace}}},
        {kAtHatchSide, "P28", true, {kDownHatch, {}}},
        {kAtHatchSide, "P19", true, {kCarryingHome, {kPuttingDown, -19}}},
        {kAtBasketPlace, "P21", true, {kToStoveSide, {kPlaceToHatch}}},
        {kAtBasketPlace, "P22", false, {kToStoveSide, {kReachingStove, kAtStove}}},
        {kAtBasketPlace, "P28", true, {kToStoveSide, {kPlaceToHatch, kDownHatch}}},
        {kAtBasketPlace, "Vchod", true, {kPuttingDown, {-19}}},
        {kAtStove, "P29", true, {kLeavingStove, {kLeavingStoveOn, kCarryingHome, kAtBasketPlace}}},
        {kAtStove, "P21", true, {kLeavingStove, {kLeavingStoveOn, kAtHatchSide}}},
        {kAtStove, "P28", true, {kLeavingStove, {kLeavingStoveOn, kDownHatch}}},
        {kAtStove, "P26", true, {kLeavingStove, {kLeavingStoveOn, kCarryingHome, kPuttingDown, -19}}},
    };
    for (const auto& [frame, hotspot, full, route] : cases)
        EXPECT_EQ(basketRoute(frame, hotspot, full, -19), route) << hotspot << " from " << frame;
}

TEST(BasketRoutes, NoneWhileHeIsBetweenPlaces) {
    for (const int frame :
         {kOutOfHatch, kDownHatch, kPickingUp, kToStoveSide, kReachingStove, kEmptying, kLeavingStove,
          kLeavingStoveOn, kCarryingHome, kPuttingDown, kPlaceToHatch, kHatchToStove})
        EXPECT_FALSE(basketRoute(frame, "P22", true, 0)) << frame;
}

TEST(BasketRoutes, ARestoreAlwaysStandsWhereALabelOrATapMovesHimOn) {
    // Every restored frame is a place that taps route from, or a passage whose closing label moves him on
    // with an empty queue.
    const int movesOn[] = {kOutOfHatch, kDownHatch, kAtHatchSide, kAtBasketPlace,
                           kAtStove,    kEmptying,  kPuttingDown, kPlaceToHatch};
    // Goes through every number between the two constants, so a frame added between them is
    // checked as well.
    for (int saved = kOutOfHatch; saved <= kHatchToStove; ++saved) {
        const int shown = restoredBasketFrame(saved);
        EXPECT_NE(std::ranges::find(movesOn, shown), std::end(movesOn)) << saved << " restored as " << shown;
    }
    // An interrupted passage is restored as finished: on the way to the stove he stands at it, and
    // on the way from it he is back at the basket place.
    EXPECT_EQ(restoredBasketFrame(kReachingStove), kAtStove);
    EXPECT_EQ(restoredBasketFrame(kHatchToStove), kAtStove);
    EXPECT_EQ(restoredBasketFrame(kLeavingStove), kAtBasketPlace);
    EXPECT_EQ(restoredBasketFrame(kLeavingStoveOn), kAtBasketPlace);
}

TEST(BasketRoutes, TheHiddenGnomeWaitsWhereTheRestoredFrameStands) {
    // The saved frame is restored first, as carrying home is a passage and the waypoint belongs to
    // the place where it ends.
    EXPECT_EQ(parkedWaypoint(restoredBasketFrame(kCarryingHome)), kBasketPlace);
    EXPECT_EQ(parkedWaypoint(restoredBasketFrame(kReachingStove)), kStove);
    EXPECT_EQ(parkedWaypoint(kAtHatchSide), kHatch1Side);
    EXPECT_EQ(parkedWaypoint(kOutOfHatch), kInHatch1);
    // Putting the basket down has no waypoint, so a caller must handle an empty result.
    EXPECT_FALSE(parkedWaypoint(kPuttingDown));
}

} // namespace
} // namespace q3::chram
