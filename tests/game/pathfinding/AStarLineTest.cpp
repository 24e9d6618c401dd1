/*
 * Builds small graphs by hand and at random and checks the routes that AStarLine finds through
 * them. Arcs are one-way and refer to nodes by the index in which they were added. The hand-made
 * graphs settle refusals and ties; the random ones compare route lengths with a plain relaxation
 * that needs no heuristic.
 */
#include "game/pathfinding/AStarLine.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <limits>

namespace q3 {
namespace {

using testing::ElementsAre;

// Nodes must all be added before the arcs, because addArc refuses an end that does not exist yet.
// Its answer is ignored here.
Graph graphOf(std::initializer_list<Point> nodes, std::initializer_list<std::pair<int, int>> arcs) {
    Graph graph;
    for (const Point node : nodes)
        graph.addNode(node);
    for (const auto& [from, to] : arcs)
        graph.addArc(from, to);
    return graph;
}

TEST(Graph, RefusesRepeatedArcsAndMissingEnds) {
    Graph graph = graphOf({{0, 0}, {3, 4}}, {{0, 1}});
    EXPECT_FALSE(graph.addArc(0, 1));
    EXPECT_FALSE(graph.addArc(0, 2));
    EXPECT_FALSE(graph.addArc(-1, 0));
    // The way back is an arc of its own, not a repeat of 0 to 1.
    EXPECT_TRUE(graph.addArc(1, 0));
    EXPECT_EQ(graph.node(0).arcs.size(), 1u);
}

TEST(AStarLine, FindsNoRouteAgainstAnArcToAnIslandOrOutsideTheGraph) {
    const Graph graph = graphOf({{0, 0}, {10, 0}, {20, 0}}, {{0, 1}});
    // The pair 255, 255 shows that equal ends are no route when the node does not exist, whereas 2
    // to 2 below is a route of one waypoint, even on an island.
    for (const auto& [start, goal] : {std::pair{1, 0}, {0, 2}, {2, 0}, {0, 3}, {3, 0}, {-1, 0}, {255, 255}})
        EXPECT_FALSE(AStarLine::find(graph, start, goal)) << start << " to " << goal;
    EXPECT_THAT(AStarLine::find(graph, 2, 2).value().waypoints, ElementsAre(2));
}

TEST(AStarLine, OfEquallyShortRoutesTakesTheOneWhoseArcCameFirst) {
    // Each side is a 30-40-50 triangle, so both ways round measure exactly 100 and only the order
    // of the arcs can decide.
    const auto diamond = {Point{0, 0}, Point{30, -40}, Point{30, 40}, Point{60, 0}};
    const Graph over = graphOf(diamond, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
    const Graph under = graphOf(diamond, {{0, 2}, {0, 1}, {1, 3}, {2, 3}});
    EXPECT_THAT(AStarLine::find(over, 0, 3).value().waypoints, ElementsAre(0, 1, 3));
    EXPECT_THAT(AStarLine::find(under, 0, 3).value().waypoints, ElementsAre(0, 2, 3));
}

TEST(AStarLine, AgreesWithExhaustiveRelaxationOnRandomGraphs) {
    constexpr int kNodes = 14;
    constexpr double kUnreached = std::numeric_limits<double>::infinity();
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        Graph graph;
        for (int id = 0; id < kNodes; ++id)
            graph.addNode({random.between(0, 1920), random.between(0, 1080)});
        for (int arc = 0; arc < 3 * kNodes; ++arc) {
            const int from = random.below(kNodes);
            // Repeated picks are refused by the graph, so a round may have fewer than 42 arcs, and
            // some nodes may stay out of reach.
            graph.addArc(from, random.below(kNodes));
        }

        std::vector<double> best(kNodes, kUnreached);
        best[0] = 0;
        // A shortest route through 14 nodes has at most 13 arcs, so 14 passes settle every
        // distance whatever the order of the arcs. Unreached nodes pass on nothing, as infinity
        // plus a length is still infinity.
        for (int pass = 0; pass < kNodes; ++pass)
            for (int id = 0; id < kNodes; ++id)
                for (const GraphArc& arc : graph.node(id).arcs)
                    best[arc.node] = std::min(best[arc.node], best[id] + arc.length);

        for (int goal = 0; goal < kNodes; ++goal) {
            const auto route = AStarLine::find(graph, 0, goal);
            ASSERT_EQ(route.has_value(), best[goal] != kUnreached);
            if (!route)
                continue;
            // The length is added up again from the waypoints, so a wrong list cannot hide behind
            // a right total. For goal 0 the loop does not run and both are 0.
            double walked = 0;
            for (std::size_t i = 1; i < route->waypoints.size(); ++i)
                walked += graph.node(route->waypoints[i - 1]).distanceTo(graph.node(route->waypoints[i]));
            ASSERT_NEAR(walked, best[goal], 1e-6);
            ASSERT_NEAR(route->length, best[goal], 1e-6);
        }
    }
}

} // namespace
} // namespace q3
