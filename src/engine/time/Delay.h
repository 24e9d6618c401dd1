#pragma once

#include "engine/core/Scope.h"

#include <functional>

// Calls that come later. To re-arm one, keep its handle: `mHandle.replace(delayCall(...))`.
namespace q3 {

/// Calls once through the frame scheduler; after 0 seconds means at its next step.
TaskHandle delayCall(Scope& owner, double seconds, std::function<void()> action);

/// Calls once by the clock, which also runs while the stage is stopped or the game is in the background.
TaskHandle setTimeout(Scope& owner, double milliseconds, std::function<void()> action);

} // namespace q3
