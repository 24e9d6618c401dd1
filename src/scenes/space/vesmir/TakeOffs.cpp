/*
 * Looks up by entry tag which body the vessel leaves and how the camera moves, and records the
 * progress that such a departure implies.
 */
#include "scenes/space/vesmir/TakeOffs.h"

#include "state/Records.h"

#include <algorithm>

namespace q3::vesmir {

namespace {

using enum UfoState;

constexpr double kClosestWideZoom = 0.3;

constexpr Shot kOverHill{0.07473309608540925, 1, 0.25};
constexpr Shot kOverGlade{-0.013345195729537367, 1, 0.3};
constexpr Shot kOverSite{-0.11441647899075959, 1, 0.4};
constexpr Shot kCloseOnTop{0, 1, 0.4};
constexpr Shot kCloseOnMiddle{0, 0, 0.4};
constexpr Shot kTop{0, 1, 0};
constexpr Shot kMiddle{0, 0, 0};

constexpr TakeOff kTakeOffs[] = {
    {"Prasivka", UFO_DOMOVSKA, 2, kOverHill, kTop},
    {"PrasivkaOdlet", UFO_DOMOVSKA, 2, kOverHill, kTop},
    {"PrasivkaOdletHoubar", UFO_DOMOVSKA, 6, kOverHill, {-0.3, 1, 0.2}, Pilot::Story},
    {"Houbar", UFO_DOMOVSKA, 7, kOverGlade, kTop},
    {"Zluta", UFO_ZLUTA, 4, kOverSite, kTop},
    {"Louka", UFO_TERMITI, 10, kOverSite, kTop},
    {"Krater", UFO_SOPOUCHOVA, 8, kCloseOnMiddle, kMiddle},
    {"Zahrady", UFO_MNISI, 14, kCloseOnMiddle, kMiddle},
    {"Hlidac", UFO_HLIDAC, 16, kCloseOnTop, kTop},
    {"Robot", UFO_ROBOT, 18, kCloseOnTop, kTop},
};

} // namespace

// Only the zoom is capped: kOverSite's 0.4 becomes 0.3, while kOverHill's 0.25 stays.
Shot TakeOff::wideStart() const {
    return {start.x, start.y, std::min(start.zoom, kClosestWideZoom)};
}

void TakeOff::recordProgress(Records& records) const {
    // The prefix covers the first three table rows, whose vessel leaves home. Houbar starts there
    // too but records nothing.
    if (tag.starts_with("Prasivka")) {
        records.Prasivka.sestavilUfo = true;
        records.Mesicek.letiNahoru = false;
    } else if (from == UFO_HLIDAC || from == UFO_ROBOT) {
        records.Mesicek.letiNahoru = true;
        records.Krater.odstrelen = true;
    }
}

// Tags match whole, so PrasivkaOdlet never yields the Prasivka row. The table is static, so the
// pointer stays valid.
const TakeOff* findTakeOff(std::string_view tag) {
    const TakeOff* found = std::ranges::find(kTakeOffs, tag, &TakeOff::tag);
    return found == std::end(kTakeOffs) ? nullptr : found;
}

} // namespace q3::vesmir
