#pragma once

#include "model/Movie.h"

namespace q3::standin {

inline constexpr Keys kScriptKeys = "labels marks sounds events then fps";

/// Reads what happens in a movie's frames: labels, marks, sound cues and events.
/// Labels stay `tail` frames away from the end.
void readScript(const Node& node, Movie& movie, int tail);

/// Whether the node's `then` ends the playing on its last frame.
bool halts(const Node& node);

} // namespace q3::standin
