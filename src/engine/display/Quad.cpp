#include "engine/display/Quad.h"

namespace q3 {

void Quad::render(Renderer&) {}

} // namespace q3
