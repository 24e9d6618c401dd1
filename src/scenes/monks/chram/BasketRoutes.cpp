/*
 * Holds the basket gnome's rules as plain functions of their arguments, with no scene or saved
 * state. `basketRoute` chains passages from one of three standing places, while the other two
 * functions settle which frame a restore shows and where the hidden gnome then waits.
 */
#include "scenes/monks/chram/BasketRoutes.h"

#include "scenes/monks/chram/Layout.h"

namespace q3::chram {

std::optional<BasketRoute> basketRoute(int frame, std::string_view hotspot, bool full, int cont) {
    // A full basket ends its way at `kEmptying`, an empty one at `kAtStove`.
    const int stove = full ? kEmptying : kAtStove;
    switch (frame) {
    case kAtHatchSide:
        if (hotspot == "P22")
            return BasketRoute{kHatchToStove, {kReachingStove, stove}};
        if (hotspot == "P29")
            return BasketRoute{kCarryingHome, {kAtBasketPlace}};
        if (hotspot == "P28")
            return BasketRoute{kDownHatch, {}};
        // Other hotspots need free hands, so the basket goes home first. With `cont` -7 this shows
        // 13 and queues 14 and -7, and the ordinary gnome walks on to 7.
        return BasketRoute{kCarryingHome, {kPuttingDown, cont}};
    case kAtBasketPlace:
        if (hotspot == "P21")
            return BasketRoute{kToStoveSide, {kPlaceToHatch}};
        if (hotspot == "P22")
            return BasketRoute{kToStoveSide, {kReachingStove, stove}};
        if (hotspot == "P28")
            return BasketRoute{kToStoveSide, {kPlaceToHatch, kDownHatch}};
        return BasketRoute{kPuttingDown, {cont}};
    case kAtStove:
        if (hotspot == "P29")
            return BasketRoute{kLeavingStove, {kLeavingStoveOn, kCarryingHome, kAtBasketPlace}};
        if (hotspot == "P21")
            return BasketRoute{kLeavingStove, {kLeavingStoveOn, kAtHatchSide}};
        if (hotspot == "P28")
            return BasketRoute{kLeavingStove, {kLeavingStoveOn, kDownHatch}};
        return BasketRoute{kLeavingStove, {kLeavingStoveOn, kCarryingHome, kPuttingDown, cont}};
    default: return std::nullopt;
    }
}

int restoredBasketFrame(int saved) {
    switch (saved) {
    case kPickingUp:
    case kToStoveSide:
    case kCarryingHome:
    case kLeavingStove:
    case kLeavingStoveOn: return kAtBasketPlace;
    case kReachingStove:
    case kHatchToStove: return kAtStove;
    // Places stay as saved, and so do `kPuttingDown`, `kPlaceToHatch` and the other frames not
    // listed.
    default: return saved;
    }
}

std::optional<int> parkedWaypoint(int frame) {
    switch (frame) {
    case kOutOfHatch: return kInHatch1;
    case kDownHatch:
    case kAtHatchSide: return kHatch1Side;
    case kPickingUp:
    case kAtBasketPlace:
    case kToStoveSide:
    case kCarryingHome: return kBasketPlace;
    case kAtStove:
    case kEmptying: return kStove;
    // After a restore this covers `kPuttingDown` and `kPlaceToHatch`, among others.
    default: return std::nullopt;
    }
}

} // namespace q3::chram
