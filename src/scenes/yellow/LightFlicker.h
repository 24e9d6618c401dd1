#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scope.h"

#include <vector>

namespace q3 {
class DisplayObject;
} // namespace q3

namespace q3::yellow {

/// The coloured lights of psycho mode. Each light fades from a start alpha towards a target; when a step
/// ends, it starts from where it is towards a new target between half and full, and so on for as long as it
/// runs. The first step is slow and eased, the later ones short and even.
class LightFlicker {
public:
    static constexpr double kFirstStepSeconds = 2;
    static constexpr double kStepSeconds = 0.3;

    LightFlicker(Scope& owner, std::vector<Ref<DisplayObject>> lights);

    /// Every light goes dark, with a start of 0 and a target anywhere from dark to full.
    void darken();
    /// The first step, from the starts and targets that the last step left (or `darken`), then the later
    /// steps. It begins again when it runs already.
    void start();
    void stop();
    [[nodiscard]] bool running() const { return mStep.active(); }

private:
    struct Light {
        Ref<DisplayObject> picture;
        double start = 0;
        double target = 0;
    };

    void show(double progress);
    /// The later steps, each from where the lights are towards new targets.
    void flicker();
    void aimAgain();

    Scope& mOwner;
    std::vector<Light> mLights;
    TaskHandle mStep;
    /// How far the present later step has come; a smaller one begins the next.
    double mProgress = 0;
};

} // namespace q3::yellow
