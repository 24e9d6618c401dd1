#pragma once

#include "platform/Pixels.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace q3 {

class GpuMesh;
class GpuProgram;
class GpuTexture;

/// How a texture is sampled. Without mipmaps `Trilinear` is `Bilinear`. Addresses are always clamped.
enum class Smoothing { Nearest, Bilinear, Trilinear };

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, OneMinusSourceColor, DestinationColor };

/// result = source x `source` + destination x `destination`, in all four channels.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;

    friend constexpr bool operator==(Blend, Blend) = default;
};

/// No blending at all.
inline constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};
/// Normal blending of a colour that is not premultiplied.
inline constexpr Blend kStraightAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};

/// The value of a program's float, vec2, vec3 or vec4 uniform, or of an array of those.
struct Uniform {
    std::string_view name;
    std::span<const float> values;
};

/// Red, green, blue and alpha, from 0 to 1.
using Rgba = std::array<float, 4>;

/// Everything about one draw: the device keeps no state that a caller could rely on.
struct DrawCall {
    const GpuProgram& program;
    const GpuMesh& mesh;
    std::size_t firstIndex = 0;
    std::size_t triangles = 0;
    const GpuTexture* texture = nullptr;
    Smoothing smoothing = Smoothing::Bilinear;
    Blend blend;
    /// Nothing is drawn outside it.
    PixelRect scissor;
    /// What `project()` does: a, b, c, d, tx, ty from the mesh's space to the target's pixels.
    std::array<float, 6> transform{1, 0, 0, 1, 0, 0};
    /// What `shade()` does to a straight colour.
    Rgba colorScale{1, 1, 1, 1};
    Rgba colorOffset{};
    std::span<const Uniform> uniforms;
};

} // namespace q3
