#include "scenes/termite/brambory/TuberPuzzle.h"

#include <gtest/gtest.h>

#include <string>

namespace q3::brambory {

namespace {

const TuberPuzzle::Moving kNoneMoving = [](char) { return false; };

std::string heights(const StatesBrambory& r) {
    return {static_cast<char>('0' + r.A), static_cast<char>('0' + r.B), static_cast<char>('0' + r.C),
            static_cast<char>('0' + r.D), static_cast<char>('0' + r.E), static_cast<char>('0' + r.F),
            static_cast<char>('0' + r.G), static_cast<char>('0' + r.H)};
}

/// A record from eight digits, A first.
StatesBrambory recordOf(std::string_view digits) {
    StatesBrambory r;
    int* fields[] = {&r.A, &r.B, &r.C, &r.D, &r.E, &r.F, &r.G, &r.H};
    for (std::size_t i = 0; i < digits.size(); ++i)
        *fields[i] = digits[i] - '0';
    return r;
}

} // namespace

TEST(TuberPuzzle, TheSevenPullsFromTheFirstHeightsRaiseH) {
    StatesBrambory record;
    TuberPuzzle puzzle(record);
    const std::vector<TuberStep> expected[] = {
        {{'D', 2, 3}, {'F', 3, 2}},
        {{'B', 2, 3}, {'D', 3, 2}},
        {{'D', 2, 3}, {'F', 2, 1}, {'B', 3, 2}},
        {{'F', 1, 2}, {'E', 2, 1}},
        {{'F', 2, 3}, {'G', 2, 1}, {'D', 3, 2}},
        {{'G', 1, 2}, {'H', 3, 2}},
        {{'E', 1, 2}, {'H', 2, 1}},
    };
    const std::string_view pulls[] = {"D2", "B2", "D2", "F1", "F2", "G1", "E1"};
    for (std::size_t i = 0; i < std::size(pulls); ++i)
        EXPECT_EQ(puzzle.pull(pulls[i], kNoneMoving), expected[i]) << pulls[i];
    EXPECT_EQ(record.H, 1);
}

TEST(TuberPuzzle, ConditionalLinksMoveOnlyThePulledTuberOtherwise) {
    struct Case {
        std::string_view before;
        std::string_view pull;
        std::string_view after;
    };
    // Heights A to H.
    const Case cases[] = {
        {"11121222", "B1", "12121222"}, // C at 1: stays
        {"11221222", "B1", "12121222"}, // C at 2: rises
        {"11321222", "B1", "12321222"}, // C at 3: stays
        {"12311222", "B2", "13311222"}, // D at 1: stays
        {"12331222", "B2", "13321222"}, // D at 3: rises
        {"12321222", "B2", "13321222"}, // D at 2: stays
        {"12321221", "E1", "12322221"}, // H at 1: stays
        {"12321222", "E1", "12322221"}, // H at 2: rises
        {"12321223", "E1", "12322223"}, // H at 3: stays
        {"12321211", "G1", "12321221"}, // H at 1: stays
        {"12321212", "G1", "12321222"}, // H at 2: stays
        {"12321213", "G1", "12321222"}, // H at 3: rises
        {"11121322", "D2", "11131222"}, // B at 1: D and F only
        {"12121322", "D2", "12131222"}, // B at 2: D and F only
        {"13121322", "D2", "12131222"}, // B at 3: rises
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pull) + " from " + std::string(c.before));
        StatesBrambory record = recordOf(c.before);
        TuberPuzzle(record).pull(c.pull, kNoneMoving);
        EXPECT_EQ(heights(record), c.after);
    }
}

TEST(TuberPuzzle, AMovingClipOfAnyNamedTuberBlocksThePull) {
    const std::pair<std::string_view, std::string_view> rules[] = {
        {"A1", "AC"},  {"B1", "BC"}, {"B2", "BD"}, {"C1", "CB"},  {"C2", "CA"}, {"D1", "DF"},
        {"D2", "DFB"}, {"E1", "EH"}, {"F1", "FE"}, {"F2", "FGD"}, {"G1", "GH"},
    };
    for (const auto& [hotspot, blockers] : rules) {
        for (const char moving : std::string_view("ABCDEFGH")) {
            SCOPED_TRACE(std::string(hotspot) + " while " + moving + " moves");
            // Every tuber at the height that the hotspot pulls from, so that the pull applies.
            StatesBrambory record = recordOf(hotspot[1] == '1' ? "11111112" : "22222222");
            const std::string before = heights(record);
            const bool blocked = blockers.find(moving) != std::string_view::npos;
            const auto steps = TuberPuzzle(record).pull(hotspot, [moving](char t) { return t == moving; });
            EXPECT_EQ(steps.empty(), blocked);
            EXPECT_EQ(heights(record) == before, blocked);
        }
    }
}

TEST(TuberPuzzle, AStepPastTheEndDoesNothing) {
    StatesBrambory record = recordOf("21331131");
    TuberPuzzle puzzle(record);
    for (const char tuber : std::string_view("ACDG"))
        EXPECT_FALSE(puzzle.down(tuber)) << tuber;
    for (const char tuber : std::string_view("EFH"))
        EXPECT_FALSE(puzzle.up(tuber)) << tuber;
    EXPECT_EQ(heights(record), "21331131");
}

} // namespace q3::brambory
