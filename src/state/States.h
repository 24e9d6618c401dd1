#pragma once

#include "engine/core/Current.h"
#include "engine/core/StringMap.h"
#include "state/Progress.h"

namespace q3 {

/// The live state of the game: its progress, and what only lasts for this run. Everyone reads and writes
/// it directly, as in `states().Domek.sviti`. The records never move, so a scene may keep a reference.
struct States : Progress, Current<States> {
    /// The clock, in milliseconds, when `gameTime` was last set.
    double gameTimeSinceLoad = 0;
    /// The camera's zoom, handed from each scene to the next.
    double lastSceneZoom = 0;
    /// By music name: the position, in milliseconds, at which it last stopped.
    StringMap<double> musicEndPositions;
    /// By level name: the clock, in milliseconds, at which its pause in the music is over.
    StringMap<double> silenceEnding;
};

[[nodiscard]] inline States& states() {
    return States::instance();
}

} // namespace q3
