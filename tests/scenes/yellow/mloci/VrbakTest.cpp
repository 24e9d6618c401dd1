#include "scenes/yellow/mloci/Vrbak.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/core/ByteWriter.h"
#include "support/LevelFileBuilder.h"
#include "support/PictureTest.h"

namespace q3::mloci {

namespace {

struct Strand {
    int frames;
    std::vector<Point> points; ///< of its first frame; each later frame lies one unit lower
};

/// The old hair's pack with a 16 by 16 white texture, which the hair's region covers whole.
class VrbakTest : public PictureTest {
protected:
    VrbakTest() : PictureTest({256, 256}, Graphics::Gl) {}

    Assets mAssets;

    void load(const std::vector<Strand>& strands) {
        ByteWriter block;
        for (const Strand& strand : strands) {
            block.u16(strand.frames).u16(static_cast<std::uint16_t>(strand.points.size()));
            for (int frame = 0; frame < strand.frames; ++frame)
                for (const Point point : strand.points)
                    block.f32(point.x).f32(point.y + frame);
        }
        LevelFileBuilder file("Mloci");
        file.atf("Atlas", solidAtf(4, 0xFFFF))
            .image("Atlas", 1, "Mloci/MlociMain/ChlupTmavy", {0, 0, 16, 16});
        file.rawBlock("Vrbak", block.data());
        ASSERT_TRUE(loadPack(mHeadless, "Mloci", {file.file()}));
    }

    /// The texture's u at each vertex, in order.
    static std::vector<float> us(const Vrbak& hair) {
        std::vector<float> u;
        for (std::size_t vertex = 0; vertex < hair.vertices().size(); vertex += 4)
            u.push_back(hair.vertices()[vertex + 2]);
        return u;
    }
};

std::vector<Strand> tenStrands(const Strand& first, const Strand& others) {
    std::vector<Strand> strands{first};
    strands.resize(10, others);
    return strands;
}

} // namespace

TEST_F(VrbakTest, StrandsLoopOverTheirOwnFramesOneStepAtATime) {
    load(tenStrands({3, {{10, 10}, {60, 10}}}, {2, {{10, 100}, {60, 100}}}));
    const auto hair = make<Vrbak>();
    for (const int expected : {1, 2, 0, 1})
        EXPECT_EQ((hair->advance(), hair->frameOf(0)), expected);
    EXPECT_EQ(hair->frameOf(1), 0);
    // The first strand's first vertex follows its frame.
    EXPECT_FLOAT_EQ(hair->vertices()[1], 10 + 1 + 8);
}

TEST_F(VrbakTest, TheTextureRunsFromTheRootToTheTableEntriesOfTheLastPoints) {
    std::vector<Point> eighteen;
    for (int point = 0; point < 18; ++point)
        eighteen.push_back({10.0 + 10 * point, 20});
    load(tenStrands({1, eighteen}, {1, {{10, 50}, {20, 50}, {30, 50}, {40, 50}, {50, 50}}}));
    const auto hair = make<Vrbak>();
    const std::vector<float> u = us(*hair);
    // Each segment's quad: two vertices at its start, two at its end.
    ASSERT_EQ(u.size(), 4 * (17 + 9 * 4U));
    EXPECT_FLOAT_EQ(u[0], 0);
    EXPECT_FLOAT_EQ(u[2], 22.0 / 280);
    EXPECT_FLOAT_EQ(u[4 * 16 + 2], 1) << "the tip takes the table's last entry";
    // A strand of five points takes the last five entries: 235, 250, 257, 265, 279.
    const std::size_t fifth = 4 * 17;
    EXPECT_FLOAT_EQ(u[fifth], 0);
    EXPECT_FLOAT_EQ(u[fifth + 2], 251.0 / 280);
    EXPECT_FLOAT_EQ(u[fifth + 4 * 3 + 2], 1);
}

TEST_F(VrbakTest, RibbonsLieAlongTheirStrandsHalfTheTexturesHeightToEachSide) {
    load(tenStrands({1, {{100, 100}, {200, 100}}}, {1, {{50, 10}, {50, 60}}}));
    const auto hair = make<Vrbak>();
    const std::vector<float>& v = hair->vertices();
    // Horizontal: the bottom of the texture below, whichever way it runs.
    EXPECT_FLOAT_EQ(v[1], 108);
    EXPECT_FLOAT_EQ(v[5], 92);
    // Vertical: to the right.
    EXPECT_FLOAT_EQ(v[16], 58);
    EXPECT_FLOAT_EQ(v[20], 42);

    engine().stage().addChild(hair);
    const Bitmap picture = shot();
    EXPECT_TRUE(hasColor(picture, 150, 100, kWhite));
    EXPECT_TRUE(hasColor(picture, 150, 80, kBlack));
}

} // namespace q3::mloci
