#pragma once

#include "assets/blocks/Strands.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <span>
#include <string_view>
#include <vector>

namespace q3::mloci {

/// What sets one willow's hair apart from the other's.
struct HairLook {
    std::string_view texture;
    std::string_view block;
    int strands;
    /// Where along the texture each of up to 18 points of a strand lies, over `divisor`; a strand of fewer
    /// points takes the last entries.
    std::span<const double> positions;
    double divisor;
};

/// The old willow's hair (vrbak): recorded strands, each drawn as a textured ribbon along its points,
/// moved on by one recorded frame at each step. It takes no touches, has no bounds and draws at its
/// texture's own opacity whatever the alpha around it.
class Vrbak : public DisplayObject {
public:
    static const HairLook kOld;

    Vrbak() : Vrbak(kOld) {}

    /// Each strand on to its next frame, and after its last back to its first.
    void advance();
    void render(Renderer& renderer) override;
    void dispose() override;

    /// The vertices: x, y, u, v; each segment a quad of its own.
    [[nodiscard]] const std::vector<float>& vertices() const { return mVertices; }
    [[nodiscard]] const std::vector<std::uint16_t>& indices() const { return mIndices; }
    [[nodiscard]] int frameOf(int strand) const { return mFrames.at(strand); }

protected:
    explicit Vrbak(const HairLook& look);

private:
    void setupVertices();

    Strands mStrands;
    std::vector<int> mFrames;
    /// Per strand, the texture's u at each point.
    std::vector<std::vector<double>> mU;
    Ref<Texture> mTexture;
    Rect mRegion;
    double mHalfWidth = 0;
    std::vector<float> mVertices;
    std::vector<std::uint16_t> mIndices;
    Ref<Mesh> mMesh;
};

/// The young willow's hair: the same with eight strands of its own.
class VrbakMlady final : public Vrbak {
public:
    static const HairLook kYoung;

    VrbakMlady() : Vrbak(kYoung) {}
};

} // namespace q3::mloci
