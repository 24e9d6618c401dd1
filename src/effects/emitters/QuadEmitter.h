#pragma once

#include "effects/emitters/Emitter.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace q3 {

/// An emitter that writes a quad for each particle at every step and draws them all in one call.
class QuadEmitter : public Emitter {
public:
    /// How a particle is drawn.
    struct Puff {
        Point position;
        double scale = 1;
        double rotation = 0;
        double alpha = 1;
    };

    /// The particles of the last step.
    [[nodiscard]] std::size_t liveCount() const;

    void render(Renderer& renderer) override;
    void dispose() override;

protected:
    using Rgb = std::array<float, 3>;

    /// For up to `capacity` particles, whose pictures lie in the same atlas as `texture`.
    QuadEmitter(std::size_t capacity, const Ref<Texture>& texture, const Rgb& tint = {1, 1, 1});

    void clearQuads() { mVertices.clear(); }
    void addQuad(const Texture& texture, const Puff& puff);

private:
    Ref<Texture> mAtlas;
    Rgb mTint;
    std::vector<float> mVertices;
    Ref<Mesh> mMesh;
};

} // namespace q3
