#pragma once

#include "state/States.h"

#include <string>

// The fields of the meadow's record that belong to one hole.
namespace q3::louka {

/// The state of hole 1 to 7, the frame of its flower clip.
[[nodiscard]] int& stateOf(int hole);
/// Its flower type, or empty.
[[nodiscard]] std::string& typeOf(int hole);

} // namespace q3::louka
