#pragma once

#include "scenes/kit/Feature.h"

namespace q3::chram {

/// The whole scene rises or sinks by its pivot, showing more sky or more mountain than the camera reaches.
class Pivot final : public Feature {
public:
    using Feature::Feature;

    /// In place of an earlier such tween.
    void tweenTo(double y, double seconds);

private:
    TaskHandle mTween;
};

} // namespace q3::chram
