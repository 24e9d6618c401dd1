#pragma once

#include "game/core/camera/Camera.h"
#include "state/UfoState.h"

#include <string_view>

namespace q3 {
struct Records;
}

namespace q3::vesmir {

/// Who decides where the vessel goes next.
enum class Pilot { Player, Story };

/// How the close-up shows the vessel leaving a landing site.
struct TakeOff {
    /// A wide stage is cropped already, so its camera starts less close.
    [[nodiscard]] Shot wideStart() const;
    /// Records what must have happened for the vessel to get here.
    void recordProgress(Records& records) const;

    std::string_view tag;
    UfoState from;
    int vesselFrame;
    Shot start;
    Shot end;
    Pilot pilot = Pilot::Player;
};

/// Null for an entry tag that names no take-off.
[[nodiscard]] const TakeOff* findTakeOff(std::string_view tag);

} // namespace q3::vesmir
