/*
 * Plants stalks from three tables and turns each a little about its foot on every frame. The plant
 * methods hand a table to plant(), which builds the picture keys, and addKytka() places one
 * picture and records it in mStalks with a phase of its own. The frame handler then walks that one
 * list, whichever layer a stalk is in. Stalks can therefore be planted at different times and join
 * the motion once they are in the list.
 */
#include "scenes/home/domek/Grass.h"

#include "scenes/home/domek/Layout.h"
#include "scenes/kit/Kit.h"
#include <cmath>

namespace q3::domek {

namespace {

// In radians, and per frame.
constexpr double kFirstLean = 0.01;
// The lean is a running sum of this step times a sine, so a full swing spans about 2 * 0.002 /
// 0.02 = 0.2 radians.
constexpr double kSwayStep = 0.002;
// One sway takes 2 * pi / 0.02, or about 314 frames. A larger step makes it quicker but also
// narrower.
constexpr double kPhaseStep = 0.02;

constexpr Grass::Stalk kBehindPath[] = {
    {10, {1447.75, 802}, {1449.4, 845.45}},
    {3, {1259.5, 846}, {1267.85, 881.25}, 0.8966827392578125, -0.10008265902961383},
    {8, {1459, 796}, {1468, 838}, 0.8, -0.05},
    {12, {1483, 784}, {1492, 826}},
    {4, {1521, 766}, {1530, 808}},
    {7, {1543, 758}, {1552, 800}, 0.8, 0.08},
    {11, {1617, 730}, {1626, 772}},
    {2, {1639, 718}, {1648, 760}},
    {6, {1227, 832}, {1236, 874}, 0.9, -0.05},
    {9, {1096, 824}, {1105, 866}},
    {1, {1073, 830}, {1082, 872}},
    {5, {1043, 816}, {1052, 858}, 0.8, -0.05},
    {8, {557, 764}, {566, 806}},
    {12, {579, 776}, {588, 818}},
    {4, {537, 754}, {546, 796}, 0.8, 0.08},
    {7, {123, 714}, {132, 756}},
    {11, {147, 710}, {156, 752}},
    {2, {83, 720}, {92, 762}, 0.9, -0.05},
};

constexpr Grass::Stalk kBeforePath[] = {
    {8, {513, 896}, {522, 938}, 0.8, -0.1},
    {12, {535, 910}, {544, 952}},
    {4, {589, 938}, {598, 980}},
    {7, {613, 950}, {622, 992}, 0.9, -0.05},
    {11, {697, 960}, {706, 1002}},
    {2, {719, 954}, {728, 996}},
    {6, {743, 968}, {752, 1010}, 0.9, 0.08},
    {9, {875, 974}, {884, 1016}},
    {1, {897, 966}, {906, 1008}},
    {5, {1033, 968}, {1042, 1010}, 0.8, -0.1},
    {8, {1057, 960}, {1066, 1002}},
    {12, {1081, 972}, {1090, 1014}},
    {4, {1219, 950}, {1228, 992}, 0.8, -0.05},
    {7, {1243, 958}, {1252, 1000}},
    {11, {1387, 954}, {1396, 996}},
    {2, {1411, 942}, {1420, 984}, 0.9, -0.05},
    {6, {1435, 948}, {1444, 990}},
    {9, {1553, 894}, {1562, 936}},
    {1, {1577, 882}, {1586, 924}, 0.8, -0.05},
    {5, {1601, 886}, {1610, 928}},
    {8, {1707, 820}, {1716, 862}},
    {12, {1731, 808}, {1740, 850}, 0.8, -0.1},
    {4, {1757, 804}, {1766, 846}},
    {7, {1823, 780}, {1832, 822}},
    {11, {49, 890}, {58, 932}, 0.8, 0.08},
    {2, {75, 902}, {84, 944}},
};

constexpr Grass::Stalk kForeground[] = {
    {6, {1860, 751}, {2004.5, 975.5}},
    {1, {1840, 815}, {1985, 1040}, 0.8, 0.08},
    {2, {1800, 860}, {1945, 1085}},
    {3, {1880, 785}, {2025, 1010}},
    {4, {1750, 905}, {1895, 1130}, 0.9, -0.05},
    {5, {1690, 950}, {1835, 1175}},
    {7, {1625, 980}, {1770, 1205}},
    {8, {1545, 1015}, {1690, 1240}, 0.9, -0.05},
    {9, {145, 1000}, {290, 1225}},
    {10, {90, 975}, {235, 1200}},
    {11, {45, 955}, {190, 1180}, 0.9, 0.08},
};

} // namespace

Grass::Grass(ScriptedScene& scene) : Feature(scene) {
    onFrame([this] { sway(); });
}

void Grass::plantBehindPath(Container& meadow) {
    plant(meadow, "Suchopyr", kBehindPath);
}

void Grass::plantBeforePath(Container& meadow) {
    plant(meadow, "Suchopyr", kBeforePath);
}

void Grass::plantForeground(Container& foreground) {
    plant(foreground, "Plan1Suchopyr", kForeground);
}

// The kind is padded to two digits in the key: kind 3 of "Suchopyr" gives
// "Domek/DomekPopredi/Suchopyr03".
void Grass::plant(Container& layer, std::string_view family, std::span<const Stalk> stalks) {
    for (const Stalk& stalk : stalks)
        addKytka(layer, fmt::format("{}{}{:02}", kFront, family, stalk.kind), stalk);
}

void Grass::addKytka(Container& layer, std::string_view key, const Stalk& stalk) {
    // A random start keeps neighbours out of step. From 0 to pi the sine is not negative, so all
    // stalks begin by turning the same way.
    const double phase = rng().between(0, kPi);
    const auto image =
        addImage(layer, key, {stalk.foot, stalk.scale, stalk.rotation + kFirstLean * std::sin(phase)});
    // The pivot is the foot measured within the picture: the corner (557, 764) and the foot (566,
    // 806) give (9, 42).
    image->setPivot(stalk.foot - stalk.corner);
    image->setName(key);
    mStalks.push_back({image, phase});
}

void Grass::sway() {
    // The pair is bound by reference, so that the advanced phase is kept for the next frame.
    for (auto& [image, phase] : mStalks) {
        image->setRotation(image->rotation() + kSwayStep * std::sin(phase));
        phase += kPhaseStep;
    }
}

} // namespace q3::domek
