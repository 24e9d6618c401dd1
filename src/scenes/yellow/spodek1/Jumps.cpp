/*
 * Holds the table of jumps between the lianas and the bench, and searches it. A lookup takes the
 * tapped hotspot, the place he starts from and the three pairs' targets, and hands back a pointer
 * into the constant table, so the row stays valid for as long as the program runs.
 */
#include "scenes/yellow/spodek1/Jumps.h"

namespace q3::spodek1 {

namespace {

// Rows that share a hotspot and a start need different targets, so at most one of them fits at a
// time.
constexpr Jump kJumps[] = {
    {"Lavka", 1, {1, 0}, {}, "Skok10", 1, Look::Left, kDisablesBench | kWoodenSteps},
    {"Liana1", 2, {1, 0}, {2, 0.5}, "Skok21", 2, Look::Left},
    {"Liana1", kFromBench, {1, 0}, {}, "Skok01", kBenchContainer, Look::Left},
    {"Liana2", 1, {2, 0.5}, {1, 0}, "Skok12", 1, Look::Left, kDisablesBench},
    {"Liana2", 1, {2, 1}, {1, 0.5}, "Skok12b", 1, Look::Left, kDisablesBench},
    {"Liana2", 3, {2, 0}, {3, 0.5}, "Skok32", 3, Look::Left},
    {"Liana3", 4, {3, 0}, {1, 1}, "Skok43", 4, Look::Left},
    {"Liana3", 4, {3, 0.5}, {1, 0.5}, "Skok43b", 4, Look::Left},
    {"Liana3", 2, {3, 0.5}, {2, 0}, "Skok23", 2, Look::Left},
    {"Liana3", 2, {3, 1}, {2, 0.5}, "Skok23b", 2, Look::Left},
    {"Liana4", 5, {1, 0.5}, {3, 1}, "Skok54", 5, Look::Stay},
    {"Liana4", 5, {1, 0}, {3, 0.5}, "Skok54b", 5, Look::Stay},
    {"Liana4", 3, {3, 0}, {1, 1}, "Skok34", 3, Look::Stay},
    {"Liana4", 3, {3, 0.5}, {1, 0.5}, "Skok34b", 3, Look::Stay},
    {"Liana5", 6, {3, 0.5}, {2, 1}, "Skok65", 6, Look::Right, kDisablesPlatform},
    {"Liana5", 6, {3, 0}, {2, 0.5}, "Skok65b", 6, Look::Right, kDisablesPlatform},
    {"Liana5", 4, {3, 1}, {1, 0.5}, "Skok45", 4, Look::Right},
    {"Liana6", 5, {2, 1}, {3, 0.5}, "Skok56", 5, Look::Right, kDisablesPlatform | kDisablesPipe},
};

// Exact comparison of doubles works because the targets are set from the constants 0, 0.5 and 1,
// never computed.
bool met(const Need& need, const Targets& targets) {
    return need.pair == 0 || targets.at(need.pair - 1) == need.target;
}

} // namespace

const Jump* findJump(std::string_view hotspot, int from, const Targets& targets) {
    for (const Jump& jump : kJumps)
        if (jump.hotspot == hotspot && jump.from == from && met(jump.first, targets) &&
            met(jump.second, targets))
            return &jump;
    return nullptr;
}

std::span<const Jump> allJumps() {
    return kJumps;
}

} // namespace q3::spodek1
