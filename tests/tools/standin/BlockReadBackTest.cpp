/*
 * Builds small packs from inline YAML and loads their blocks back through the game's own reader
 * classes, so that the layout written and the layout read are checked against one another. Frames
 * in the YAML count from 1 while the readers index them from 0, which is why a label placed at 3
 * is looked up at 2. The last test stops earlier: its manifest must be rejected while the pack is
 * being built, before a reader sees it.
 */
#include "assets/blocks/LabelledPath.h"
#include "assets/blocks/MatrixTrack.h"
#include "assets/blocks/RecordedPath.h"
#include "assets/blocks/Strands.h"
#include "support/PackTest.h"

#include <gmock/gmock.h>

namespace q3 {
namespace {

/// The generator's blocks, as the game's readers take them.
using BlockReadBack = PackTest;

// Allows 1e-4 on either axis, since interpolated and rotated positions need not come out exact.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST_F(BlockReadBack, RoutesInBothLayoutsAndALabelledTrack) {
    loadPack("P", R"(
blocks:
  Plain: {type: route, frames: 5, path: [[0, 0], [40, 0]]}
  Prefixed: {type: route, frames: 3, offset: [7, 8], path: [[0, 0], [0, 10]], turn: true}
  Egg: {type: track, frames: 4, path: [[1, 2], [4, 8]], labels: [Start@1, Vyhybka@3, Konec@4]}
)");
    // The layout argument has to suit the block: Prefixed carries an offset ahead of its frames
    // and Plain does not. Index 2 of 5 frames lies 2/4 of the way along, so x is 20.
    const RecordedPath plain = RecordedPath::load("P/Plain", PathLayout::Plain);
    ASSERT_EQ(plain.frameCount(), 5);
    expectNear(plain.frame(2).position, {20, 0});
    const RecordedPath prefixed = RecordedPath::load("P/Prefixed", PathLayout::Offset);
    ASSERT_EQ(prefixed.frameCount(), 3);
    EXPECT_EQ(prefixed.offset(), (Point{7, 8}));
    // The path runs along +y, so turn makes the rotation a quarter turn.
    EXPECT_NEAR(prefixed.frame(1).rotation, kPi / 2, 1e-6);

    const LabelledPath egg = LabelledPath::load("P/Egg");
    ASSERT_EQ(egg.frameCount(), 4);
    expectNear(egg.position(3), {4, 8});
    EXPECT_EQ(egg.frameOf("Start"), 0);
    EXPECT_EQ(*egg.labelAt(2), "Vyhybka");
    EXPECT_EQ(egg.frameOf("Konec"), 3);
}

TEST_F(BlockReadBack, MatrixTracksHoldTheirPartsRegistrationPoints) {
    loadPack("P", R"(
blocks:
  Sucker:
    type: matrices
    frames: 3
    parts:
      - {image: Stonek, origin: [5, 6], at: [100, 50]}
      - {image: Hlava, origin: [10, 0], at: [100, 50], keys: {1: {rotate: 0}, 3: {rotate: 90}}}
  Willow: {type: matrices, frames: 2, parts: [{origin: [2, 3]}, {origin: [4, 4], scale: 2}, {}]}
)");
    const MatrixTrack sucker = MatrixTrack::load("P/Sucker");
    ASSERT_EQ(sucker.frameCount(), 3);
    ASSERT_EQ(sucker.parts().size(), 2U);
    EXPECT_EQ(sucker.parts()[1].image, "Hlava");
    EXPECT_EQ(sucker.parts()[1].pivot, (Point{10, 0}));
    // Each image's registration point lands where its part stands, and the part turns about it.
    expectNear(sucker.matrix(0, 0).apply(Point{5, 6}), {100, 50});
    expectNear(sucker.matrix(2, 1).apply(Point{10, 0}), {100, 50});
    // Ten units to the right of the pivot, turned by 90 degrees, become ten units along +y.
    expectNear(sucker.matrix(2, 1).apply(Point{20, 0}), {100, 60});

    // These parts name no image, so there is no table of parts to read back and the caller passes
    // the number of parts, 3.
    const MatrixTrack willow = MatrixTrack::load("P/Willow", 3);
    ASSERT_EQ(willow.frameCount(), 2);
    EXPECT_TRUE(willow.parts().empty());
    expectNear(willow.matrix(1, 0).apply(Point{2, 3}), {0, 0});
    // (5, 4) is one unit right of the origin (4, 4); scale 2 makes that (2, 0), as the part stands
    // at (0, 0) by default.
    expectNear(willow.matrix(1, 1).apply(Point{5, 4}), {2, 0});
    EXPECT_EQ(willow.matrix(0, 2), Matrix{});
}

TEST_F(BlockReadBack, StrandsOfTheirOwnLengths) {
    loadPack("P", R"(
blocks:
  Hair: {type: strands, frames: 4, strands: [{root: [5, 0], tip: [5, 40], points: 3, sway: 0}, {root: [0, 0], tip: [9, 9]}]}
)");
    const Strands hair = Strands::load("P/Hair", 2);
    ASSERT_EQ(hair.strands().size(), 2U);
    const Strands::Strand& still = hair.strands()[0];
    EXPECT_EQ(still.frameCount(), 4);
    EXPECT_EQ(still.pointCount(), 3);
    // With sway 0 the strand is still at rest in the last frame, and the middle one of its 3
    // points lies halfway down, at y 20.
    expectNear(still.point(3, 1), {5, 20});
    // A strand that gives no number of points gets the maximum.
    EXPECT_EQ(hair.strands()[1].pointCount(), Strands::kMostPoints);
}

TEST_F(BlockReadBack, AManifestMixingTabledAndBarePartsIsRefused) {
    EXPECT_THAT(
        [] {
            standin::buildPack(
                "P", "blocks: {M: {type: matrices, frames: 2, parts: [{image: a}, {origin: [1, 1]}]}}");
        },
        testing::ThrowsMessage<std::exception>(testing::HasSubstr("every part of a matrix track")));
}

} // namespace
} // namespace q3
