#pragma once

#include "platform/DrawCall.h"
#include "platform/image/Bitmap.h"
#include "platform/image/Dxt.h"

#include <cstdint>
#include <memory>

namespace q3 {

class Gpu;

enum class Mipmaps { None, Generated };
/// Whether a mesh is filled once or for every frame.
enum class MeshUsage { Static, Dynamic };
/// With `Off` a device takes every call but touches no pixel of the screen, so a frame costs next to nothing.
/// Textures are still drawn into, since later frames may build on them.
enum class Fill { On, Off };

/// GLSL ES 3.00 without the version and precision lines. The device puts these before it:
///  - vertex stage: `vec4 project(vec2 position)`, which gives `gl_Position`;
///  - fragment stage: `uniform sampler2D image`, `out vec4 result`, and `vec4 shade(vec4 straight)`, which
///    applies the alpha and the colour filter in force and gives a premultiplied colour.
/// Attribute n of the mesh is `layout(location = n) in`.
struct ProgramSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// The number of floats in each attribute of a vertex, such as {2, 2, 4}.
struct VertexLayout {
    std::array<int, 4> attributes{};

    [[nodiscard]] constexpr std::size_t floats() const {
        return std::size_t(attributes[0]) + attributes[1] + attributes[2] + attributes[3];
    }
};

/// Something in the GPU's memory, freed with this object. It must not outlive its device.
class GpuResource {
public:
    explicit GpuResource(Gpu& gpu);
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource();

    /// True once the context that it was made in is gone. It can then only be destroyed.
    [[nodiscard]] bool lost() const;

private:
    Gpu& mGpu;
    int mGeneration;
};

class GpuTexture : public GpuResource {
public:
    using GpuResource::GpuResource;

    virtual void upload(const Bitmap& bitmap, Mipmaps mipmaps) = 0;
    virtual void upload(const DxtImage& image) = 0;
    /// Makes it a transparent texture that can be drawn into.
    virtual void makeTarget(PixelSize size) = 0;
};

/// A vertex buffer and an index buffer.
class GpuMesh : public GpuResource {
public:
    using GpuResource::GpuResource;

    virtual void setVertices(std::span<const float> vertices) = 0;
    virtual void setIndices(std::span<const std::uint16_t> indices) = 0;
};

class GpuProgram : public GpuResource {
public:
    using GpuResource::GpuResource;
};

struct GpuStats {
    /// Textures, meshes and programs that are alive in the present context.
    int resources = 0;
    /// Since the device was made.
    std::int64_t drawCalls = 0;
    std::int64_t blendedDrawCalls = 0;
    std::int64_t triangles = 0;
};

/// The drawing device. Only the engine's renderer draws with it.
class Gpu {
public:
    virtual ~Gpu() = default;

    virtual std::unique_ptr<GpuTexture> createTexture() = 0;
    virtual std::unique_ptr<GpuMesh> createMesh(VertexLayout layout, MeshUsage usage) = 0;
    /// Throws with the compiler's message.
    virtual std::unique_ptr<GpuProgram> createProgram(const ProgramSource& source) = 0;

    /// Makes the screen, which has that size, the target.
    virtual void beginFrame(PixelSize size) = 0;
    /// Null is the screen.
    void setTarget(const GpuTexture* target);
    void clear(const PixelRect& area, const Rgba& color);
    void draw(const DrawCall& call);
    /// Shows the frame.
    virtual void present() = 0;
    /// What the screen holds, opaque. A window's screen is defined only until `present()`.
    [[nodiscard]] virtual Bitmap readScreen() = 0;

    /// Replaces the context by an empty one: every resource is lost.
    void recreateContext();

    void setFill(Fill fill) { mFill = fill; }
    [[nodiscard]] const GpuStats& stats() const { return mStats; }

private:
    friend class GpuResource;

    [[nodiscard]] bool fills() const { return mFill == Fill::On || mTargetIsTexture; }
    virtual void onSetTarget(const GpuTexture* target) = 0;
    virtual void onClear(const PixelRect& area, const Rgba& color) = 0;
    virtual void onDraw(const DrawCall& call) = 0;
    virtual void onRecreateContext() = 0;

    GpuStats mStats;
    Fill mFill = Fill::On;
    bool mTargetIsTexture = false;
    int mGeneration = 0;
};

inline bool GpuResource::lost() const {
    return mGeneration != mGpu.mGeneration;
}

} // namespace q3
