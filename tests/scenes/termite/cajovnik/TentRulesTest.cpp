/*
 * Checks the rules of the tent with fixed inputs in place of chance. chooseNextState gets a loop's
 * label, the moment's flags and a function to draw from, so a test can spread the draws evenly,
 * script them one by one, or fail if one is asked for. The regrowth and frog rules take their
 * facts as plain arguments and are checked case by case.
 */
#include "scenes/termite/cajovnik/FrogCall.h"
#include "scenes/termite/cajovnik/Layout.h"
#include "scenes/termite/cajovnik/NextState.h"
#include "scenes/termite/cajovnik/Regrowth.h"
#include "state/Items.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace q3::cajovnik {

namespace {

using Kind = NextState::Kind;

/// How often each frame follows the loop, over draws spread evenly through [0, 1).
std::map<int, int> framesAfter(std::string_view label, const TentMoment& moment) {
    // With a hundred draws the counts read as percentages.
    constexpr int kDraws = 100;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        // The half puts each draw in the middle of its hundredth, from 0.005 to 0.995, so none
        // falls on the border of a share such as 0.25 or 0.5.
        const double r = (i + 0.5) / kDraws;
        // The function gives the same r however often it is called, so this helper suits choices
        // that are settled by a single draw.
        const NextState next = chooseNextState(label, moment, [r] { return r; });
        EXPECT_EQ(next.kind, Kind::Frame);
        ++counts[next.frame];
    }
    return counts;
}

} // namespace

TEST(TeaMakerChoice, EarlierRulesWinOverLaterOnes) {
    // Being called is itself the failure; the 0.0 only lets the choice run on to its end.
    const auto never = [] {
        ADD_FAILURE() << "no draw is needed";
        return 0.0;
    };
    struct Case {
        TentMoment moment;
        NextState next;
    };
    // Each row sets the flag under test together with one or more that rank below it. Read in
    // sequence, the rows fix the order: gnomeAtPipe, requestPending, mustSleep, stainShown,
    // cooking.
    const Case cases[] = {
        {{.gnomeAtPipe = true, .requestPending = true, .stainShown = true}, {Kind::Frame, CajLoop1}},
        {{.requestPending = true, .mustSleep = true}, {Kind::Serve}},
        {{.mustSleep = true, .stainShown = true}, {Kind::Frame, CajUsina}},
        {{.stainShown = true, .cooking = true}, {Kind::Wipe, CajPryc}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(chooseNextState("CajLoop2", row.moment, never), row.next);
}

TEST(TeaMakerChoice, EachLoopLeadsOnByItsOwnShares) {
    // A frame that is never chosen has no entry, so comparing whole maps also rules out strays.
    // After loops 2 to 4, for instance, neither CajUsina nor the same loop may follow.
    const std::map<int, int> afterBase{{CajLoop1, 50}, {CajUsina, 10}, {CajLoop2, 20}, {CajLoop3, 20}};
    EXPECT_EQ(framesAfter("CajLoop", {}), afterBase);
    const std::map<int, int> afterSecond{{CajLoop1, 50}, {CajLoop4, 25}, {CajLoop3, 25}};
    EXPECT_EQ(framesAfter("CajLoop2", {}), afterSecond);
    const std::map<int, int> afterThird{{CajLoop1, 50}, {CajLoop2, 25}, {CajLoop4, 25}};
    EXPECT_EQ(framesAfter("CajLoop3", {}), afterThird);
    const std::map<int, int> afterFourth{{CajLoop1, 50}, {CajLoop2, 25}, {CajLoop3, 25}};
    EXPECT_EQ(framesAfter("CajLoop4", {}), afterFourth);
    // With the cup back he meditates four times in ten and never dozes off.
    const std::map<int, int> cupBack{{CajLoop1, 30}, {CajLoop4, 30}, {CajMeditaceStart, 40}};
    EXPECT_EQ(framesAfter("CajLoop", {.cooking = true, .cupBack = true}), cupBack);
}

TEST(TeaMakerChoice, WhileItCooksHeTendsTheKettleOneTimeInFive) {
    std::vector<double> draws = {0.1, 0.3};
    // Each call uses up the front value, and the list is captured by reference so that it can be
    // refilled below. It must hold as many values as the choice asks for.
    const auto draw = [&] {
        const double r = draws.front();
        draws.erase(draws.begin());
        return r;
    };
    EXPECT_EQ(chooseNextState("CajLoop3", {.cooking = true}, draw), (NextState{Kind::Frame, CajVari}));
    // Not tending it, he draws again for his loop.
    draws = {0.2, 0.6};
    // 0.2 is already outside the one in five, so 0.6 decides, and it falls in the quarter that
    // leads from CajLoop3 to CajLoop2.
    EXPECT_EQ(chooseNextState("CajLoop3", {.cooking = true}, draw), (NextState{Kind::Frame, CajLoop2}));
}

TEST(FruitRegrowth, ItGrowsOnlyWhenNoFruitOfBreedBIsLeft) {
    const std::vector<std::string> none;
    const std::vector<std::string> crossed = {std::string(Items::plodA), std::string(Items::plodAB)};
    const std::vector<std::string> other = {std::string(Items::plodA), std::string(Items::plodAC)};
    const std::vector<std::string> meadowWithB = {"A", "", "B"};
    const std::vector<std::string> meadowCrossed = {"A", "AB", "BC"};
    struct Case {
        FruitBWhereabouts whereabouts;
        bool grows;
    };
    // Crosses count differently by place: AB and BC in the meadow do not prevent regrowth, as the
    // first row shows, but a plodAB among the items does. In the meadow it takes a pure B.
    const Case cases[] = {
        {{.tornOff = true, .items = other, .meadowBreeds = meadowCrossed}, true},
        {{.tornOff = false, .items = none, .meadowBreeds = none}, false},
        {{.tornOff = true, .lyingHere = true, .items = none, .meadowBreeds = none}, false},
        {{.tornOff = true, .items = crossed, .meadowBreeds = none}, false},
        {{.tornOff = true, .items = none, .meadowBreeds = meadowWithB}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(fruitBGrowsAgain(cases[i].whereabouts), cases[i].grows) << i;
}

TEST(Frogs, TheOneCalledUpDependsOnTheOneThatDived) {
    // The second argument is a draw. After frog 2 it matters: 0.9 calls frog 1, 0.5 calls frog 3.
    EXPECT_EQ(frogToCall(1, 0.9), 3);
    EXPECT_EQ(frogToCall(3, 0.9), 2);
    EXPECT_EQ(frogToCall(2, 0.9), 1);
    EXPECT_EQ(frogToCall(2, 0.5), 3);
    EXPECT_EQ(nextCroak(1), 2);
    // Croaks run in a ring, so 15 is followed by 1.
    EXPECT_EQ(nextCroak(15), 1);
}

} // namespace q3::cajovnik
