#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace q3 {

struct Program;

/// Star triangles baked into a pack, drawn in one call and moved by a vertex program. It has no bounds, takes
/// no touches and ignores alpha.
class StarField : public DisplayObject {
public:
    void dispose() override;

protected:
    /// Reads the pack's blocks "HvezdyVB" and "HvezdyIB", whose texture coordinates lie in the atlas of
    /// `image`. Throws when something is missing or a triangle names a vertex that is not there.
    StarField(std::string_view pack, std::string_view image);

    void draw(Renderer& renderer, const Program& program, Blend blend, const Uniform& uniform) const;
    [[nodiscard]] const Texture& atlas() const { return *mAtlas; }

private:
    Ref<Mesh> mMesh;
    Ref<Texture> mAtlas;
};

} // namespace q3
