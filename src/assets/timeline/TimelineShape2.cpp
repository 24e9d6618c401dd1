/*
 * Draws its run of triangles from a mesh, coloured by the vertices alone and without a texture.
 */
#include "assets/timeline/TimelineShape2.h"

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

namespace q3 {

namespace {

// The two attributes must match `kLayout`: two floats of position, then four of colour.
constexpr Program kProgram{"TimelineShape2",
                           {R"(layout(location = 0) in vec2 position;
                               layout(location = 1) in vec4 color;
                               out vec4 vertexColor;
                               void main() {
                                   gl_Position = project(position);
                                   vertexColor = color;
                               })",
                            R"(in vec4 vertexColor;
                               void main() { result = shade(vertexColor); })"}};

} // namespace

void TimelineShape2::render(Renderer& renderer) {
    // The start counts indices, three to a triangle, while the length counts whole triangles.
    renderer.drawMesh(
        {.program = kProgram, .mesh = *mMesh, .firstIndex = mFirstIndex, .triangles = mNumTriangles});
}

} // namespace q3
