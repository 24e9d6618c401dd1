/*
 * Checks the route table that findRoute() searches by target and departure. The first test pins
 * the end point chosen for a given orbit frame. The second walks the window edges and berths and
 * asks for a route to each target they offer, so a new hotspot without a route fails here.
 */
#include "scenes/space/vesmir/Routes.h"

#include "scenes/space/vesmir/Destinations.h"
#include "scenes/space/vesmir/Windows.h"

#include <gtest/gtest.h>

namespace q3::vesmir {

using enum UfoState;

TEST(Routes, AMovingBodyIsMetWhereItsOrbitWillHaveTakenIt) {
    struct Case {
        std::string_view target;
        Departure departure;
        std::optional<Point> end;
    };
    // Neighbouring frames mark where the choice changes: 214 and 215, 400 and 401, 374 and 375.
    // The last row expects a route that exists but has no end point, which differs from finding no
    // route.
    const Case cases[] = {
        {"PMesicek", {UFO_ZLUTA, 214}, Point{130, 1620}},
        {"PMesicek", {UFO_ZLUTA, 215}, Point{540, 1581}},
        {"PMesicek", {UFO_ZLUTA, 100, true}, Point{371, 1747}},
        {"PMesicek", {UFO_TERMITI, 400, true}, Point{468, 1376}},
        {"PMesicek", {UFO_TERMITI, 401, true}, Point{206, 1268}},
        {"MSopouch", {UFO_SOPOUCHOVA, 374}, Point{300, 700}},
        {"MSopouch", {UFO_SOPOUCHOVA, 375}, Point{718, 800}},
        {"PTermiti", {UFO_M_SOPOUCH}, Point{351, 1109}},
        {"PTermiti", {UFO_SOPOUCHOVA}, std::nullopt},
    };
    for (const Case& test : cases) {
        const Route* route = findRoute(test.target, test.departure);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->end, test.end) << test.target << " at frame " << test.departure.orbitFrame;
    }
}

TEST(Routes, EveryBodyThatCanBeTouchedHasOne) {
    const auto expectRoute = [](UfoState from, std::string_view target) {
        // An empty name leads nowhere, and the place where the ship already stands needs no route.
        if (!target.empty() && target != destinationAt(from).hotspot) {
            EXPECT_NE(findRoute(target, {from}), nullptr) << target << " from " << static_cast<int>(from);
        }
    };
    for (const WindowEdge& edge : windowEdges())
        expectRoute(edge.from, edge.hotspot);
    // States are numbered from 1 without gaps as far as this loop goes: it ends at the first
    // number that toUfoState() doesn't know.
    for (int number = 1; const auto from = toUfoState(number); ++number)
        for (const std::string_view target : berthAt(*from, false).reachable)
            expectRoute(*from, target);
}

} // namespace q3::vesmir
