#include "scenes/termite/louka/Breeding.h"

#include <gtest/gtest.h>

#include <string_view>

namespace q3::louka {

namespace {

constexpr std::string_view kTypes[] = {"A", "B", "C", "AB", "AC", "BC"};

HoleTable holesWith(std::initializer_list<std::pair<int, std::string_view>> flowers) {
    HoleTable holes;
    for (const auto& [hole, type] : flowers)
        holes.at(hole - 1) = {kInFlower, std::string(type)};
    return holes;
}

} // namespace

TEST(Crossing, KeepsJoinsSharesOrGrowsTheMandragora) {
    struct Case {
        std::string_view flower, pollen, result;
    };
    const Case cases[] = {
        {"A", "A", "A"},          {"AB", "AB", "AB"}, // equal types keep their type
        {"A", "B", "AB"},         {"C", "B", "BC"},   // two pure types join
        {"B", "AB", "B"},         {"AC", "C", "C"},   // a pure type and a cross that holds it
        {"AB", "AC", "A"},        {"BC", "AB", "B"},  // two crosses share a letter
        {"A", "BC", kMandragora}, {"AC", "B", kMandragora}, {"C", "AB", kMandragora},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.flower) + " with " + std::string(each.pollen));
        EXPECT_EQ(cross(each.flower, each.pollen), each.result);
    }
    for (const std::string_view flower : kTypes)
        for (const std::string_view pollen : kTypes)
            EXPECT_EQ(cross(flower, pollen), cross(pollen, flower)) << flower << " " << pollen;
    EXPECT_EQ(cross("", "A"), "");
}

/// Whatever a cross gives, the pollinated flower has a frame that grows it, and a pull there yields it.
TEST(Crossing, EveryResultGrowsAndIsPulledAsThatFruit) {
    for (const std::string_view flower : kTypes) {
        for (const std::string_view pollen : kTypes) {
            SCOPED_TRACE(std::string(flower) + " with " + std::string(pollen));
            const std::string_view result = cross(flower, pollen);
            const int frame = growingFrame(flower, result);
            ASSERT_TRUE(frame == 4 || frame == 8 || frame == 12 || frame == kMandragoraGrowing);
            const std::string expected = result == kMandragora ? "IconMandragora" : fruitItem(result);
            EXPECT_EQ(getDraggingIconName(frame + 2, flower), expected);
        }
    }
}

TEST(Pulling, YieldsTheFruitOfItsBlock) {
    EXPECT_EQ(getDraggingIconName(6, "B"), "IconPlodB");
    EXPECT_EQ(getDraggingIconName(10, "AB"), "IconPlodA");
    EXPECT_EQ(getDraggingIconName(10, "C"), "IconPlodAC");
    EXPECT_EQ(getDraggingIconName(14, "A"), "IconPlodAC");
    EXPECT_EQ(getDraggingIconName(14, "BC"), "IconPlodC");
    EXPECT_EQ(getDraggingIconName(18, "AC"), "IconMandragora");
    EXPECT_EQ(getDraggingIconName(7, "A"), "");
}

TEST(Pulling, StretchesWithTheFingerFrom1To25Over150Pixels) {
    EXPECT_DOUBLE_EQ(stretch(500, 500), 1);
    EXPECT_DOUBLE_EQ(stretch(500, 600), 1) << "downward counts as no stretch";
    EXPECT_NEAR(stretch(500, 400), 17.67, 0.01);
    EXPECT_DOUBLE_EQ(stretch(500, 350), 26);
}

TEST(Fruit, HangsOnItsFlowersSideAndNamesItsType) {
    EXPECT_EQ(getPlodSensorName(4, "BC"), "Plod4L");
    EXPECT_EQ(getPlodSensorName(2, "C"), "Plod2R");
    EXPECT_EQ(getPlodSensorName(1, "AC"), "Plod1R");
    EXPECT_EQ(fruitType("IconPlodAB"), "AB");
    EXPECT_EQ(fruitType("IconPlodABC"), "");
    EXPECT_EQ(fruitType("IconMandragora"), "");
}

TEST(Reseeding, PlantsAWhereFruitOfAHasRunOut) {
    // Holes 3 and 5 hold B and C: A goes into 6, then 5, then 3, by the order 6, 5, 3, 1, 7, 2, 4.
    EXPECT_EQ(holeToReseed(holesWith({{3, "B"}, {5, "C"}}), false), 6);
    EXPECT_EQ(holeToReseed(holesWith({{6, "B"}}), false), 5);
    EXPECT_EQ(holeToReseed(holesWith({{6, "B"}, {5, "B"}, {3, "C"}, {1, "C"}, {7, "BC"}, {2, "B"}}), false),
              4);
    EXPECT_EQ(holeToReseed(holesWith({{1, "B"}, {2, "B"}, {3, "B"}, {4, "B"}, {5, "B"}, {6, "B"}, {7, "B"}}),
                           false),
              std::nullopt);
    // None while A lives on in a flower, a mandragora of an A flower, or a fruit in the bar.
    EXPECT_EQ(holeToReseed(holesWith({{4, "AC"}}), false), std::nullopt);
    HoleTable mandragora;
    mandragora.at(1) = {kMandragoraRipe, "AB"};
    EXPECT_EQ(holeToReseed(mandragora, false), std::nullopt);
    EXPECT_EQ(holeToReseed(HoleTable{}, true), std::nullopt);
    EXPECT_EQ(holeToReseed(HoleTable{}, false), 6);
}

} // namespace q3::louka
