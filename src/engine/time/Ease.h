#pragma once

namespace q3 {

/// `In`, `Out` and their two combinations are cubic.
enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    OutIn,
    InBack,
    OutBack,
    InOutBack,
    OutInBack,
    InElastic,
    OutElastic,
    InOutElastic,
    OutInElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    OutInBounce,
};

/// How far a motion has come when `ratio` of its time (0 to 1) has passed.
double eased(Ease ease, double ratio);

} // namespace q3
