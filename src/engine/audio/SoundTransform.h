#pragma once

namespace q3 {

/// How loud a channel is, and where. The four values multiply.
struct SoundTransform {
    /// 1 is full level. More is allowed; below 0 is silent.
    double volume = 1;
    /// From -1 (left only) to 1 (right only). It turns the far side down and leaves the near side alone.
    double pan = 0;
    double left = 1;
    double right = 1;
};

} // namespace q3
