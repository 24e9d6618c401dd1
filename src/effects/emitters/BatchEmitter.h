#pragma once

#include "effects/emitters/Emitter.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace q3 {

/// An emitter whose quads never change: the vertex program places each by a record that it gets with the
/// draw, fifteen at a time. A particle darkens as it fades.
class BatchEmitter : public Emitter {
public:
    void render(Renderer& renderer) override;
    void dispose() override;

protected:
    /// One particle for each texture; they lie in one atlas. None is drawn before it was placed.
    explicit BatchEmitter(std::span<const Ref<Texture>> textures);

    void place(std::size_t particle, Point position, double scale, double rotation, double alpha);

private:
    Ref<Texture> mAtlas;
    Ref<Mesh> mMesh;
    std::vector<float> mRecords;
    /// The particles from here on were never placed.
    std::size_t mPlaced = 0;
};

} // namespace q3
