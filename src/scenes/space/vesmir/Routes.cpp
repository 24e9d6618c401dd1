/*
 * Finds the route for a target and a departure in a table that is read from the top, where the
 * first fitting row wins. Special rows therefore stand above the general ones for the same target.
 */
#include "scenes/space/vesmir/Routes.h"

namespace q3::vesmir {

namespace {

using enum UfoState;

struct Row {
    std::string_view target;
    // Empty fits a departure from any place.
    std::optional<UfoState> from;
    Route route;
    bool (*condition)(const Departure&) = nullptr;
};

constexpr std::optional<UfoState> kAnywhere;
// Stands for a route without a fixed end point.
constexpr std::optional<Point> kTouchedPoint;

bool tailUp(const Departure& departure) {
    return departure.tailUp;
}

// The limit is a template argument because a plain function pointer cannot carry a value. It is
// inclusive.
template <int Frame>
bool upToFrame(const Departure& departure) {
    return departure.orbitFrame <= Frame;
}

/// The first row that fits holds.
constexpr Row kRoutes[] = {
    {"PDomovska", kAnywhere, {3, Point{690, 1815}, 0, 3}},
    {"PZluta", kAnywhere, {4, Point{337, 1541}, 0, 3.7}},
    {"PSopouchova", kAnywhere, {4, Point{524, 923}, 0, 3.7}},
    {"PMnisi", kAnywhere, {4, Point{591, 252}, 0, 3.7}},
    {"MHlidac", kAnywhere, {4, Point{815, 426}, 2, 2}},
    {"MRobot", kAnywhere, {4, Point{557, 82}, 2, 2}},

    {"PTermiti", UFO_MESICEK_B, {8, Point{647, 1178}, 4.5, 1.7}},
    {"PTermiti", UFO_M_SOPOUCH, {7, Point{351, 1109}, 3.5, 1.7}},
    {"PTermiti", kAnywhere, {8, kTouchedPoint, 4.5, 1.7}},

    {"PMesicek", UFO_DOMOVSKA, {8, Point{500, 1875}, 5, 1.7}},
    {"PMesicek", UFO_ZLUTA, {7, Point{371, 1747}, 5, 1.7}, tailUp},
    {"PMesicek", UFO_ZLUTA, {2.5, Point{130, 1620}, 0.5, 1.7}, upToFrame<214>},
    {"PMesicek", UFO_ZLUTA, {7, Point{540, 1581}, 3.7, 1.7}},
    {"PMesicek", UFO_TERMITI, {8, Point{468, 1376}, 5, 1.7}, upToFrame<400>},
    {"PMesicek", UFO_TERMITI, {1.7, Point{206, 1268}, 0.2, 1.4}},

    {"MSopouch", UFO_TERMITI, {4, Point{735, 722}, 2.5, 1, -322}},
    {"MSopouch", UFO_SOPOUCHOVA, {3, Point{300, 700}, 0.5, 1.5}, upToFrame<374>},
    {"MSopouch", UFO_SOPOUCHOVA, {5, Point{718, 800}, 3, 1.7}},
    {"MSopouch", UFO_MNISI, {7, Point{416, 506}, 5.5, 1, -200}},
    {"MSopouch", UFO_HLIDAC, {7, Point{579, 413}, 5.5, 1}},
};

} // namespace

// For "PMesicek" from `UFO_ZLUTA` with the tail down, orbit frame 214 gives the route to (130,
// 1620) and frame 215 the one to (540, 1581); with the tail up the frame does not matter. Without
// a fitting row, as for "MSopouch" from `UFO_DOMOVSKA`, the result is null. A route points into
// the static table and stays valid.
const Route* findRoute(std::string_view target, const Departure& departure) {
    for (const Row& row : kRoutes) {
        const bool fromHere = !row.from || row.from == departure.from;
        if (row.target == target && fromHere && (!row.condition || row.condition(departure)))
            return &row.route;
    }
    return nullptr;
}

} // namespace q3::vesmir
