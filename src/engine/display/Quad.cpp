/*
 * Draws the quad in its unscaled size, from its own origin.
 */
#include "engine/display/Quad.h"

#include "engine/render/Renderer.h"

namespace q3 {

void Quad::render(Renderer& renderer) {
    renderer.drawQuad({0, 0, mSize.x, mSize.y}, mColor);
}

} // namespace q3
