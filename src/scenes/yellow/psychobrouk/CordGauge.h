#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace q3::psychobrouk {

/// What one move of the finger on the pull cord (tahlo) comes to, in the lever's units.
struct CordReading {
    /// Pulled too far or too far aside: the cord slips from the finger.
    bool slips = false;
    /// The cord's turn about its top, held within its swing.
    double rotation = 0;
    /// How far past its rest the cord is stretched; negative while the finger is near its top.
    double pull = 0;
    /// The cord's stretch.
    double scaleY = 1;
    /// Pulled far enough to take the lever down.
    bool leverDown = false;
    /// Where the lever then goes, while the pull is within its reach.
    std::optional<double> leverRotation;
};

/// The rule of the pull cord that hangs from the lever (paka). It turns toward the finger within its swing,
/// stretches a little, and takes the lever down once pulled past a length.
class CordGauge {
public:
    /// Where the cord hangs from the lever.
    static constexpr Point kTop{74, 25};
    /// Where its pull is measured from.
    static constexpr Point kGrip{73, 34};
    static constexpr double kRestLength = 100;
    static constexpr double kLeverFrom = 80;
    static constexpr double kLeverReach = 180;
    static constexpr double kSlipLength = 200;

    [[nodiscard]] static CordReading read(Point finger);
};

} // namespace q3::psychobrouk
