#pragma once

namespace q3 {

/// The damped spring by which the camera follows its targets, one step per frame.
/// A positive x looks toward the left of the scene, a positive y toward its top.
class CameraSpring {
public:
    static constexpr double kNormalSlowness = 0.3;
    static constexpr double kRampStart = 0.1;

    void step(double stageAspectRatio);
    /// Zeroes the three velocities.
    void halt() { focusVX = focusVY = focusVScale = 0; }

    // Where the camera is.
    double positionX = 0;
    double positionY = 0;
    double scalePercent = 0; ///< the zoom; 0 is none

    // Where it is going.
    double focusX = 0;
    double focusY = 0;
    double focusZoom = 0;

    double focusVX = 0;
    double focusVY = 0;
    double focusVScale = 0;

    // The slowness wanted for pan and for zoom; larger is slower.
    double focusAC = kNormalSlowness;
    double focusACScale = kNormalSlowness;

    // The start ramp: a factor on the velocities that grows to 1 by `focusACSpeed` per frame.
    double focusACStart = kRampStart;
    double focusACSpeed = 0.005;

private:
    /// The slowness in effect, itself sprung so that a change of pace has no jolt.
    struct Slowness {
        double follow(double wanted, double gain, double damping);

        double value = kNormalSlowness;
        double velocity = 0;
    };

    Slowness mPan;
    Slowness mZoom;
};

} // namespace q3
