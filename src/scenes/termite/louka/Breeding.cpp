/*
 * Answers the breeding questions from fixed tables and keeps no state. Type names are turned into
 * an index from 0 to 5 that picks rows and columns, and a name outside the six gives an empty or
 * kEmpty result instead of an error. Clip frames follow from the fruit's column, four frames
 * apart, so tables and frame numbers must change together.
 */
#include "scenes/termite/louka/Breeding.h"

#include <algorithm>
#include <cmath>

namespace q3::louka {

namespace {

// This order numbers the rows of both tables and the columns of kCrossing.
constexpr std::array<std::string_view, 6> kTypes{"A", "B", "C", "AB", "AC", "BC"};

/// Row: the pollinated flower; column: the pollen. It is symmetric.
constexpr std::string_view kCrossing[6][6] = {
    {"A", "AB", "AC", "A", "A", "ABC"}, {"AB", "B", "BC", "B", "ABC", "B"},
    {"AC", "BC", "C", "ABC", "C", "C"}, {"A", "B", "ABC", "AB", "A", "B"},
    {"A", "ABC", "C", "A", "AC", "C"},  {"ABC", "B", "C", "B", "C", "BC"},
};

/// What a flower grows at its first, second and third fruiting frames (4, 8, 12).
constexpr std::string_view kFruits[6][3] = {
    {"A", "AB", "AC"}, {"B", "AB", "BC"}, {"C", "AC", "BC"},
    {"AB", "A", "B"},  {"AC", "A", "C"},  {"BC", "B", "C"},
};

constexpr int kFirstFruitFrame = 4;
constexpr int kFramesPerFruit = 4;
constexpr std::string_view kFruitPrefix = "IconPlod";
constexpr std::string_view kMandragoraItem = "IconMandragora";
constexpr std::array<int, kHoles> kReseedOrder{6, 5, 3, 1, 7, 2, 4};
/// The finger's way up, in screen pixels, that stretches the plant fully.
constexpr double kFullPull = 150;

std::optional<int> indexOf(std::string_view type) {
    const auto* found = std::ranges::find(kTypes, type);
    if (found == kTypes.end())
        return std::nullopt;
    return static_cast<int>(found - kTypes.begin());
}

bool holdsA(std::string_view type) {
    return type == "A" || type == "AB" || type == "AC";
}

} // namespace

bool isFlowerType(std::string_view type) {
    return indexOf(type).has_value();
}

std::string_view cross(std::string_view flower, std::string_view pollen) {
    const auto row = indexOf(flower);
    const auto column = indexOf(pollen);
    if (!row || !column)
        return {};
    // For example, "A" with pollen "BC" reads row 0, column 5: "ABC".
    return kCrossing[*row][*column];
}

int growingFrame(std::string_view flower, std::string_view result) {
    const auto row = indexOf(flower);
    if (!row)
        return kEmpty;
    // An "AB" flower growing "B" finds it in column 2, which gives 4 + 4 * 2 = 12.
    for (int fruit = 0; fruit < 3; ++fruit) {
        if (kFruits[*row][fruit] == result)
            return kFirstFruitFrame + kFramesPerFruit * fruit;
    }
    return result == kMandragora ? kMandragoraGrowing : kEmpty;
}

std::string getDraggingIconName(int pullingFrame, std::string_view flower) {
    if (pullingFrame == kMandragoraPulled)
        return std::string(kMandragoraItem);
    const auto row = indexOf(flower);
    // The pull comes two frames after growing, so frame 10 gives 4 and thus the second fruit.
    const int sinceFirst = pullingFrame - kFirstFruitFrame - 2;
    const int fruit = sinceFirst / kFramesPerFruit;
    // The sign needs its own test: frame 5 gives -1, which the division would round to fruit 0.
    if (!row || sinceFirst < 0 || sinceFirst % kFramesPerFruit != 0 || fruit > 2)
        return {};
    return fruitItem(kFruits[*row][fruit]);
}

std::string fruitItem(std::string_view type) {
    return isFlowerType(type) ? std::string(kFruitPrefix) + std::string(type) : std::string();
}

std::string_view fruitType(std::string_view item) {
    if (!item.starts_with(kFruitPrefix))
        return {};
    // The result points into the item's characters, so these must outlive it.
    const std::string_view type = item.substr(kFruitPrefix.size());
    return isFlowerType(type) ? type : std::string_view();
}

char fruitSide(std::string_view flower) {
    return flower == "A" || flower == "C" || flower == "AC" ? 'R' : 'L';
}

std::string getPlodSensorName(int hole, std::string_view flower) {
    return "Plod" + std::to_string(hole) + fruitSide(flower);
}

bool isRipe(int frame) {
    return frame == 5 || frame == 9 || frame == 13 || frame == kMandragoraRipe;
}

bool isStoredState(int state) {
    // Growing and pulling frames such as 4 and 6 are passing ones and are refused.
    return state == kEmpty || state == kSown || state == kInFlower || state == kWithering || isRipe(state);
}

std::optional<int> holeToReseed(const HoleTable& holes, bool barHoldsA) {
    // Any state above kEmpty counts, so a sown or withering "AB" also prevents reseeding.
    const bool present =
        std::ranges::any_of(holes, [](const Hole& hole) { return hole.state > kEmpty && holdsA(hole.type); });
    if (barHoldsA || present)
        return std::nullopt;
    for (const int hole : kReseedOrder) {
        if (holes.at(hole - 1).state == kEmpty)
            return hole;
    }
    return std::nullopt;
}

double stretch(double pressedY, double nowY) {
    // Screen y grows downwards: from 600 up to 525 gives 1 + 25 * 75 / 150 = 13.5. Moving down
    // stays at 1, and 25 is reached after 144 pixels.
    return std::max(1.0, 1 + kFullStretch * (pressedY - nowY) / kFullPull);
}

} // namespace q3::louka
