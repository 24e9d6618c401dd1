#include "scenes/yellow/psychobrouk/SavedPlace.h"

#include "scenes/yellow/psychobrouk/Layout.h"

namespace q3::psychobrouk {

namespace {

constexpr int kDropUpper = 22;
constexpr int kDropLower = 23;

bool inDrop(int waypoint) {
    return waypoint >= kDropUpper && waypoint <= kDropBottom;
}

} // namespace

Stretch resumedStretch(Stretch saved) {
    auto [from, to] = saved;
    if (to < 0)
        to = from;
    if (from == kLadderTop && to == kLadderStep)
        return {kLadderStep, kLadderFoot};
    if (from == kLadderStep && to == kLadderTop)
        return {kLadderTop, kChimneyLanding};
    if (inDrop(from) && (to == kStageLeft || (to >= 20 && to <= kDropBottom))) {
        if (to == kStageLeft || to > from)
            return {kDropBottom, kStageLeft};
        return {kDropUpper, kDropTop};
    }
    if (from == kDropLower || from == kCorridor || from == kCorridorTop)
        return to == kBelowCorridor ? Stretch{kCorridor, kBelowCorridor} : Stretch{kDropTop, kDropTop};
    if (from == kCordStairs && to == kCorridor)
        return {kCorridor, kBelowCorridor};
    if (onAntennaPlatform(from))
        return {from, from};
    // The way through the cook's house leads one way only, up to the cord; stopped short of it, he would
    // stand where no part of the trunk has its hotspots on.
    if (from == kDoorway)
        return {kCordStairs, kAtCord};
    if (from < 0)
        return {kLeftEdge, kLeftInside};
    return {from, to};
}

} // namespace q3::psychobrouk
