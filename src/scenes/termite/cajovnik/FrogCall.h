#pragma once

namespace q3::cajovnik {

/// Which frog comes up when the other two are down, after frog `dived` (1 to 3) went under: after the first
/// the third, after the third the second, and after the second the first or the third, by `draw` in [0, 1).
[[nodiscard]] int frogToCall(int dived, double draw);

/// The croak after croak `number`: they run from 1 to 15 and start again.
[[nodiscard]] int nextCroak(int number);

} // namespace q3::cajovnik
