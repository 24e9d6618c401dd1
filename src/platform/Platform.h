#pragma once

namespace q3 {

/// Everything that the game takes from the machine, each behind an interface. Headless play swaps these
/// and runs the same game. The owner keeps them alive for longer than the engine.
struct Platform {};

} // namespace q3
