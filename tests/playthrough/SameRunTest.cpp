/*
 * Plays each visit twice from one seed, once drawn every frame with its sound captured and once
 * left almost undrawn and uncaptured, and requires the same sequence of digests. A digest
 * condenses the display tree, the random generator and the playing channels, so drawing or
 * listening that disturbs any of these shows up as a difference. A separate test compares
 * screenshots around a lost graphics context.
 */
#include "drive/Monkey.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/ByteWriter.h"
#include "engine/display/Stage.h"
#include "support/GameTest.h"
#include "support/Visits.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr std::uint64_t kSeed = 11;
constexpr int kFrames = 20 * kFramesPerSecond;

enum class Audience { WatchesAndListens, Absent };

// Writes the object and then its children, depth first and in order, so a changed stacking order
// alters the bytes as well as a moved object does.
void describe(const DisplayObject& object, ByteWriter& out) {
    const auto [a, b, c, d, tx, ty] = object.matrix();
    out.text(object.name()).u8(object.visible()).u8(object.touchable());
    for (const double value : {a, b, c, d, tx, ty, object.alpha()})
        out.f64(value);
    if (const auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children())
            describe(*child, out);
}

/// The whole display tree, bit for bit, with the state of chance and the number of sounds.
std::size_t digest() {
    ByteWriter out;
    describe(engine().stage(), out);
    // The number is drawn from a temporary Random, so that taking a digest does not advance the
    // game's own chance.
    out.f64(Random(rng()).next()).u32(engine().mixer().playingChannels());
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(out.data().data()), out.size()});
}

/// One digest for every tenth frame.
std::vector<std::size_t> play(const Visit& visit, Audience audience) {
    const bool attended = audience == Audience::WatchesAndListens;
    Player player({.seed = kSeed, .framesPerDraw = attended ? 1 : kFrames});
    if (attended)
        player.game().machine().audio().startCapture();
    std::vector<std::size_t> digests;
    // Declared after the player and the digests that the handler uses, so it is destroyed before
    // the player.
    Scope watching;
    engine().clockFrame.connect(watching, [&] {
        if (engine().frame() % 10 == 0)
            digests.push_back(digest());
    });
    player.start();
    visit.begin(player);
    Monkey(player, kSeed).play(kFrames);
    return digests;
}

class SameRun : public testing::TestWithParam<std::size_t> {
protected:
    const Visit& mVisit = visits()[GetParam()];
};

} // namespace

TEST_P(SameRun, ComesOfTheSameSeedAndInputsWhetherOrNotItIsDrawnAndHeard) {
    const auto attended = play(mVisit, Audience::WatchesAndListens);
    const auto unattended = play(mVisit, Audience::Absent);
    // mismatch stops at the end of the shorter list, so unequal lengths are fine here. A first
    // difference at index 3 is reported as frame 40.
    const auto parting = std::ranges::mismatch(attended, unattended).in1;
    EXPECT_TRUE(attended == unattended) << "they part by frame " << 10 * (parting - attended.begin() + 1);
}

INSTANTIATE_TEST_SUITE_P(, SameRun, testing::Range(std::size_t{0}, visits().size()),
                         [](const auto& row) { return std::string(visits()[row.param].name); });

TEST(LostContext, LeavesAMovingSceneExactlyAsItWas) {
    Player player({.size = {640, 360}, .graphics = Graphics::Gl});
    player.start();
    player.goTo("Robot", "Vesmir");
    player.wait(2);
    const Bitmap before = player.screenshot();
    player.loseContext();
    EXPECT_TRUE(player.screenshot() == before);
    // One frame must change the picture; otherwise the equality above would also hold for a scene
    // that stands still.
    player.waitFrames(1);
    EXPECT_FALSE(player.screenshot() == before);
}

} // namespace q3
