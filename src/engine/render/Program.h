#pragma once

#include "platform/Gpu.h"

namespace q3 {

/// A shader program as a constant of the object that draws with it. The renderer compiles it when it is first
/// used, keeps it under its name and compiles it again after a lost context.
///
///     constexpr Program kFlat{"Flat", {R"(layout(location = 0) in vec2 position;
///                                         void main() { gl_Position = project(position); })",
///                                      R"(uniform vec4 color;
///                                         void main() { result = shade(color); })"}};
struct Program {
    std::string_view name;
    ProgramSource source;
};

} // namespace q3
