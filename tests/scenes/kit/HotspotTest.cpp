/*
 * Checks which names count as waypoints and which cursors and flags a hotspot row may combine with
 * them. The constant table is checked by compiling alone, while the tests try the name predicates
 * and the exceptions thrown for rows built at run time.
 */
#include "scenes/kit/Hotspot.h"

#include <gtest/gtest.h>

namespace q3 {
namespace {

// The rows that a constant table accepts; those that it refuses do not compile (see tests/cmake).
constexpr Hotspot kAccepted[] = {
    {"P0", {0, 0, 10, 10}},
    {"P17", {0, 0, 10, 10}, Cursor::WalkLeft, Disabled},
    {"Pes", {0, 0, 10, 10}, Cursor::Button},
    {"Prasivka", {0, 0, 10, 10}, Cursor::Up},
    {"Kamen2", {0, 0, 10, 10}},
    {"Vychod1", {0, 0, 10, 10}, Cursor::Walk, NoWaypoint},
    {"Dira", {0, 0, 10, 10}, Cursor::WalkUp, NoWaypoint, Disabled, 0.5},
};
// Compiling kAccepted has already checked each row, so only the count is left to compare.
static_assert(std::size(kAccepted) == 7);

// The second predicate is wider: a capital P followed by a digit anywhere is enough, so P1a and
// KamenP2 look like waypoints without being ones.
TEST(Hotspot, OnlyPAndDigitsNameAWaypoint) {
    const struct {
        std::string_view name;
        bool waypoint;
        bool looksLikeOne;
    } cases[] = {
        {"P0", true, true},       {"P123", true, true},  {"P", false, false},      {"P1a", false, true},
        {"KamenP2", false, true}, {"Pes", false, false}, {"Kamen2", false, false}, {"p3", false, false},
    };
    for (const auto& [name, waypoint, looksLikeOne] : cases) {
        EXPECT_EQ(isWaypointName(name), waypoint) << name;
        EXPECT_EQ(looksLikeWaypointName(name), looksLikeOne) << name;
    }
}

TEST(Hotspot, ARowMadeWhileTheGameRunsIsCheckedAlike) {
    // A name that is known only at run time, as that of a table of bodies.
    const auto made = [](std::string name, std::optional<Cursor> cursor) {
        return Hotspot{name, {0, 0, 10, 10}, cursor};
    };
    EXPECT_NO_THROW(made("P4", Cursor::WalkDown));
    EXPECT_NO_THROW(made("Mesic", Cursor::Down));
    // Refused even without a cursor, because the name looks like a waypoint but is none.
    EXPECT_THROW(made("MesicP4", {}), std::invalid_argument);
    EXPECT_THROW(made("P4", Cursor::Button), std::invalid_argument);
    EXPECT_THROW(made("Mesic", Cursor::Walk), std::invalid_argument);
    // NoWaypoint belongs to a walking cursor on a plain name, as in Vychod1 above; a button or a
    // true waypoint name contradicts it.
    const std::string door = "Dvere";
    EXPECT_THROW((Hotspot{door, {}, Cursor::Button, NoWaypoint}), std::invalid_argument);
    const std::string path = "P9";
    EXPECT_THROW((Hotspot{path, {}, Cursor::Walk, NoWaypoint}), std::invalid_argument);
}

} // namespace
} // namespace q3
