#pragma once

#include "scenes/kit/Hotspot.h"

namespace q3::chram {

/// The temple's hotspots, bottom first. The first switch of the view decides which are enabled.
inline constexpr Hotspot kHotspots[] = {
    {"P22", {1021, 814, 165, 188}},
    {"Vchod", {693, 608, 270, 180}},
    {"P0", {468, 949, 187, 131}, Cursor::WalkDown},
    {"P2", {485, 715, 210, 235}},
    {"P4", {813, 638, 105, 140}},
    {"P25", {918, 638, 59, 140}},
    {"P6", {1056, 532, 105, 229}},
    {"P23", {715, 783, 108, 120}},
    {"P19", {714, 881, 134, 120}},
    {"P26", {848, 941, 175, 66}},
    {"P21", {931, 811, 105, 130}},
    {"P8", {805, 514, 191, 137}},
    {"P5", {977, 573, 79, 202}},
    {"P7", {729, 597, 99, 133}},
    {"P10", {1100, 346, 122, 145}},
    {"P13", {1036, 348, 64, 164}},
    {"P12", {915, 344, 121, 170}},
    {"P14", {832, 170, 122, 163}},
    {"Zebrik", {844, 240, 73, 244}, Cursor::Up, Disabled},
    {"P11", {814, 335, 108, 183}},
    {"P15", {725, 174, 107, 133}},
    {"P16", {954, 172, 101, 144}},
    {"P17", {1053, 175, 89, 135}},
    {"P18", {1142, 175, 91, 120}},
    {"Poklop2", {829, 643, 129, 78}, Cursor::Down, Disabled},
    {"P24", {710, 643, 365, 143}, Cursor::WalkUp, Disabled},
    {"P28", {921, 921, 84, 161}, Cursor::WalkDown, Disabled},
    {"P29", {824, 816, 108, 123}},
    {"Sem", {952, 390, 63, 56}, Cursor::Button, Disabled},
    {"Banka", {994, 639, 63, 56}, Cursor::Button, Disabled},
    {"Nuse", {839, 851, 63, 63}, Cursor::Button, Disabled},
    {"Pec", {1014, 840, 81, 83}},
    {"Mech", {1135, 835, 88, 87}},
    {"Bandaska", {1149, 668, 57, 83}},
    {"Mnisi", {863, 167, 221, 98}, Cursor::Button, Disabled},
};

} // namespace q3::chram
