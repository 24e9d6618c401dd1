#pragma once

#include "effects/Textures.h"
#include "state/States.h"
#include "support/LevelFileBuilder.h"
#include "support/PictureTest.h"

namespace q3 {

/// A 256 by 256 screen, with the makings of effects whose pictures can be worked out by hand.
class EffectTest : public PictureTest {
protected:
    /// The four values that differ between the two kinds of star field, for a corner at that height.
    using StarVertex = std::function<std::array<float, 4>(float y)>;

    explicit EffectTest(Graphics graphics = Graphics::Gl) : PictureTest({256, 256}, graphics) {}

    static Ref<Texture> square(int side, Color color = kWhite) {
        return Texture::fromBitmap(Bitmap(side, side, 0xFF000000 | color));
    }

    static SmokeTextures squares(int side) {
        SmokeTextures textures;
        textures.fill(square(side));
        return textures;
    }

    /// Reads a pack whose star field is one white star, ten units wide and high, with its corner at (100, 0).
    void loadStar(std::string_view pack, std::string_view image, const StarVertex& rest,
                  const std::vector<std::uint16_t>& corners = {0, 1, 2, 3, 1, 2}) {
        ByteWriter vertices;
        for (const float y : {0.F, 10.F}) {
            for (const float x : {100.F, 110.F}) {
                vertices.f32(x).f32(y).f32(0.5).f32(0.5);
                for (const float value : rest(y))
                    vertices.f32(value);
            }
        }
        ByteWriter indices;
        for (const std::uint16_t corner : corners)
            indices.u16(corner);
        LevelFileBuilder file(pack);
        file.atf("Atlas", solidAtf(2, 0xFFFF)).image("Atlas", 1, image, {0, 0, 4, 4});
        file.rawBlock("HvezdyVB", vertices.u8(0).data()).rawBlock("HvezdyIB", indices.data());
        ASSERT_TRUE(loadPack(mHeadless, pack, {file.file()}));
    }

    /// The box around all that is not black.
    Rect lit() {
        const Bitmap picture = shot();
        std::optional<Rect> box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const Rect pixel{double(x), double(y), 1, 1}; (picture.pixel(x, y) & kWhite) != kBlack)
                    box = box.value_or(pixel).united(pixel);
        return box.value_or(Rect{});
    }

    std::int64_t drawCalls() {
        const std::int64_t before = mHeadless.gpu().stats().drawCalls;
        mEngine.draw();
        return mHeadless.gpu().stats().drawCalls - before;
    }

    Assets mAssets;
    States mStates;
    Stage& mStage = mEngine.stage();
};

} // namespace q3
