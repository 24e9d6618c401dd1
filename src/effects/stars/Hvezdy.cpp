/*
 * Draws stars whose fall is worked out in the vertex program from a single number, the phase, so
 * no vertex is rewritten. The frame handler advances the phase and `render` passes it on. Speeds
 * and phase lie in a `Motion` that several skies may share, while centre and base scale belong to
 * each sky.
 */
#include "effects/stars/Hvezdy.h"

#include "assets/DesignArea.h"
#include "effects/Shown.h"
#include "engine/render/Program.h"
#include "state/States.h"

namespace q3 {
namespace {

constexpr Point kPivot{1500, 1500};
constexpr Point kDefaultCenter{860, -800};
constexpr double kTurningSpeed = 2.5e-7;
constexpr double kTurningRotSpeed = 0.0006;
constexpr double kPhasePerSpeed = 20;
/// The share of the camera's pan and zoom that reaches the sky.
constexpr double kParallax = 0.05;

// `fract` wraps the fall: an offset of 0.75 and a `pace.y * phase` of 0.5 give 0.25, so a star
// that reaches the end of its range goes on from the start. It stays from 0 to 1 for a falling
// phase too.
constexpr Program kProgram{"Hvezdy",
                           {R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec2 range; // y at the start and at the end of the fall
layout(location = 3) in vec2 pace;  // the star's offset and rate
uniform float phase;
out vec2 uv;
void main() {
    float fallen = fract(pace.x + pace.y * phase);
    gl_Position = project(vec2(position.x, mix(range.x, range.y, fallen)));
    uv = texel;
})",
                            R"(
in vec2 uv;
void main() { result = texture(image, uv); })"}};

} // namespace

Hvezdy::Hvezdy(Ref<Motion> motion)
    : StarField("Univerzal", "Univerzal/Hvezdy/H0"), mMotion(std::move(motion)) {
    reset();
    setPivot(kPivot);
    onEnterFrame(scope(), [this](double) {
        if (isShown(*this))
            mMotion->phase += kPhasePerSpeed * speed();
    });
}

double Hvezdy::defaultSpeed() {
    return states().Chram.hvezdy ? kTurningSpeed : 0;
}

double Hvezdy::defaultRotSpeed() {
    return states().Chram.hvezdy ? kTurningRotSpeed : 0;
}

void Hvezdy::reset() {
    setSpeed(defaultSpeed());
    setRotSpeed(defaultRotSpeed());
    mCenter = kDefaultCenter;
    setVisible(true);
}

void Hvezdy::follow(Point pan, Point overflow, double scalePercent) {
    // A `scalePercent` of 1 gives 0.05, so a base scale of 1 becomes 1.05.
    const double zoom = kParallax * scalePercent;
    const Point travel = Point{kGameWidth, kGameHeight} * zoom + overflow * kParallax;
    setScale(mBaseScale + zoom);
    // The scale must be set before this, since the centre is multiplied by the new one.
    setPosition(mCenter * scaleX() + Point{travel.x * pan.x, travel.y * pan.y});
}

void Hvezdy::render(Renderer& renderer) {
    // The sum is kept as a double: the default speed adds 5e-6 a frame, which a float would
    // swallow once the phase had passed 128.
    const std::array phase{float(mMotion->phase)};
    draw(renderer, kProgram, kReplace, {"phase", phase});
}

} // namespace q3
