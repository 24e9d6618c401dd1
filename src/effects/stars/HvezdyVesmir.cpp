/*
 * Draws stars that twinkle with the engine's clock and shift with the map's scroll, both applied
 * in the vertex program from one pair of numbers.
 */
#include "effects/stars/HvezdyVesmir.h"

#include "effects/Blends.h"
#include "engine/Engine.h"
#include "engine/render/Program.h"

namespace q3 {
namespace {

// One full wave takes about 6283 ms.
constexpr double kTwinkleRadiansPerMs = 0.001;

// A base of 0.7 and an amplitude of 0.3 swing between 0.4 and 1. A depth of 100 at a scroll of
// -0.5 moves the star by -50 in y.
constexpr Program kProgram{"HvezdyVesmir",
                           {R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec2 light; // base and amplitude
layout(location = 3) in vec2 star;  // phase and depth
uniform vec2 map;                   // twinkle time and scroll fraction
out vec2 uv;
out float brightness;
void main() {
    gl_Position = project(position + vec2(0.0, star.y * map.y));
    brightness = light.x + light.y * sin(star.x + map.x);
    uv = texel;
})",
                            R"(
in vec2 uv;
in float brightness;
void main() { result = texture(image, uv) * brightness; })"}};

} // namespace

HvezdyVesmir::HvezdyVesmir() : StarField("Vesmir", "Vesmir/Vesmir/Hvezda5") {}

void HvezdyVesmir::render(Renderer& renderer) {
    // A GPU's sine is only good for small angles.
    const double time = normalizeAngle(engine().now() * kTwinkleRadiansPerMs);
    // The angle is reduced as a double and narrowed afterwards, so a long running time costs no
    // precision.
    const std::array map{float(time), float(mPosun)};
    draw(renderer, kProgram, atlas().premultiplied() ? kPremultipliedAlpha : kStraightAlpha, {"map", map});
}

} // namespace q3
