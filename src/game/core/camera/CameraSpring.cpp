/*
 * Moves the camera one frame toward its targets. The slownesses are eased first, since they set
 * how hard pan and zoom are pulled; the pulls add to velocities, which the start ramp may weaken,
 * and what is left after damping carries into the next frame.
 */
#include "game/core/camera/CameraSpring.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kPull = 0.026;
constexpr double kZoomSlownessPull = 0.016;
constexpr double kSlownessOfSlowness = 0.05;
constexpr double kPanSlownessDamping = 0.1;
constexpr double kPanDamping = 0.05;
constexpr double kZoomDamping = 0.2;

/// A very narrow stage scales the slowness down. Below this the spring would overshoot, soon without bound.
constexpr double kLeastSlowness = kPull;

double pull(double distance, double slowness) {
    return kPull * distance / std::max(slowness, kLeastSlowness);
}

} // namespace

double CameraSpring::Slowness::follow(double wanted, double gain, double damping) {
    // When the wanted pan slowness drops from 0.3 to 0.1, the first step covers 0.52 of the gap
    // and gives 0.196.
    velocity += gain * (wanted - value) / kSlownessOfSlowness;
    value += velocity;
    velocity *= damping;
    return value;
}

void CameraSpring::step(double stageAspectRatio) {
    const double pan = mPan.follow(focusAC, kPull, kPanSlownessDamping);
    const double zoom = mZoom.follow(focusACScale, kZoomSlownessPull, kZoomDamping);
    focusVX += pull(focusX - positionX, pan);
    focusVY += pull(focusY - positionY, pan * stageAspectRatio);
    focusVScale += pull(focusZoom - scalePercent, zoom);
    // The ramp also scales the velocity carried over, so restarting it brakes a moving camera.
    if (focusACStart < 1) {
        focusVX *= focusACStart;
        focusVY *= focusACStart;
        focusVScale *= focusACStart;
        focusACStart += focusACSpeed;
    }
    positionX += focusVX;
    positionY += focusVY;
    scalePercent += focusVScale;
    focusVX *= kPanDamping;
    focusVY *= kPanDamping;
    focusVScale *= kZoomDamping;
}

} // namespace q3
