#include "support/PackTest.h"

#include "assets/WalkData.h"
#include "engine/clips/VectorClip.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace q3 {
namespace {

using testing::ElementsAre;

/// The generator's packs, as the game reads and plays them.
class StandinPack : public PackTest {
protected:
    static std::vector<double> childXs(const Container& container) {
        std::vector<double> xs;
        for (int i = 0; i < container.numChildren(); ++i)
            xs.push_back(container.childAt(i)->x());
        return xs;
    }

    std::vector<float> floats(std::string_view block, std::size_t skipped, std::size_t count) {
        ByteReader reader = mAssets.getSoundRAWMemory(block)->reader();
        reader.skip(skipped);
        std::vector<float> values(count);
        std::ranges::generate(values, [&] { return reader.f32(); });
        return values;
    }
};

TEST_F(StandinPack, DeliversLabelsInOrderUpToTheLastFrameThatCan) {
    loadPack("P", "timelines: {A: {children: [{frames: 21, then: stop, labels: [a, b, c@12, d, e]}]}}");
    std::vector<std::string> heard;
    mAssets.hooks.onGlobalAnimLabel.set(mScope, [&](DisplayObject& movie, std::string_view label) {
        heard.push_back(fmt::format("{}@{}", label, dynamic_cast<TimelineMovie&>(movie).currentFrame()));
    });
    mEngine.stage().addChild(mAssets.getSprite("A"));
    stepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("a@4", "b@8", "c@12", "d@16", "e@20"));
}

TEST_F(StandinPack, KeepsChildrenInOrderAsTheyComeAndGo) {
    loadPack("P", R"(
timelines:
  A:
    frames: 4
    children:
      - {at: [1, 0], from: 3}
      - {at: [2, 0], to: 1}
      - {at: [3, 0], to: 1}
      - {at: [4, 0], from: 2, to: 3}
      - {keys: {2: {at: [10, 0]}, 4: {at: [30, 0]}}}
      - {at: [5, 0], from: 4, name: Late}
)");
    const std::vector<double> kFrames[] = {{2, 3, 10}, {4, 10}, {1, 4, 20}, {1, 30, 5}};
    const auto movie = mAssets.getMovie("A");
    for (int shown = 0; shown < 10; ++shown, movie->advanceTime(shown == 1 ? 0.05 : 0.04))
        EXPECT_EQ(childXs(*movie), kFrames[shown % 4]) << shown;
}

TEST_F(StandinPack, ShowsEachStateAloneWhetherJumpedToOrSought) {
    loadPack("P", "timelines: {A: {states: {5: {at: [5, 0]}, 1: {at: [1, 0]}, 2: [{at: [2, 0]}, {name: N}], "
                  "4: {at: [4, 0]}}}}");
    const std::vector<double> kStates[] = {{1}, {2, 0}, {}, {4}, {5}};
    const auto movie = mAssets.getMovie("A");
    stepSeconds(0.2);
    EXPECT_EQ(movie->currentFrame(), 1);
    for (int from = 1; from <= 5; ++from) {
        for (int to = 1; to <= 5; ++to) {
            movie->jumpToFrame(from);
            EXPECT_EQ(childXs(*movie), kStates[from - 1]);
            movie->gotoAndStop(to);
            EXPECT_EQ(childXs(*movie), kStates[to - 1]) << from << " to " << to;
        }
    }
}

TEST_F(StandinPack, KeepsANumberedSeriesOnOneTexture) {
    // The backdrop leaves room on its page for two of the puffs.
    loadPack("P", "images: {G: {Backdrop: {size: [1900, 2030]}, 'Smoke<0..4>': {size: [60+$1, 64]}}}");
    EXPECT_EQ(mAssets.getSubTexture("P/G/Smoke0")->storage(), mAssets.getSubTexture("P/G/Smoke4")->storage());
}

TEST_F(StandinPack, LeavesSharedPacksWholeWhenALevelComesAndGoes) {
    const auto manifest = [](std::string_view name) {
        return fmt::format("images: {{G: {{a: {{size: [{0}, 9]}}}}}}\nsounds: {{s: tone 0.5}}\n"
                           "timelines: {{{1}: {{children: [{{name: In{1}, shape: rect, mesh: true}}]}}}}",
                           name.size(), name);
    };
    for (const char* pack : {"Univerzal", "UniverzalPrasivka", "Level"})
        loadPack(pack, manifest(pack));
    mAssets.unloadLevel("Level");
    for (const std::string pack : {"Univerzal", "UniverzalPrasivka"}) {
        EXPECT_EQ(mAssets.getImage(pack + "/G/a")->width(), pack.size());
        EXPECT_EQ(mAssets.getSprite(pack)->childAt(0)->name(), "In" + pack);
        EXPECT_NEAR(mAssets.getSoundByName(pack + "/s")->length(), 500, 0.1);
    }
    EXPECT_THAT(mAssets.fallbacks(), testing::IsEmpty());
    EXPECT_FALSE(mAssets.getSubTexture("Level/G/a"));
    EXPECT_THROW(mAssets.getSprite("Level"), Error);
}

TEST_F(StandinPack, PlaysForeignSoundsAndFamiliesByNameAtTheirGroupsVolume) {
    loadPack("P", R"(
groups: [G]
sounds: [G/av<0..1>]
timelines: {A: {sounds: [Univerzal/Klik, {sound: G/av, variants: 1}]}}
)");
    std::vector<std::string> heard;
    mAssets.hooks.playSoundLong.set(
        mScope, [&](auto name, double volume) { heard.push_back(fmt::format("{} {}", name, volume)); });
    mAssets.hooks.playSoundVariation.set(mScope, [&](auto name, int count, double volume) {
        heard.push_back(fmt::format("{} {} {}", name, count, volume));
    });
    mAssets.setSoundGroupVolume("G", 0.5);
    mAssets.getMovie("A");
    EXPECT_THAT(heard, ElementsAre("Univerzal/Klik 1", "P/G/av 1 0.5"));
}

TEST_F(StandinPack, LeadsEveryArcFromItsWaypointToItsGoal) {
    WalkData walk;
    mAssets.hooks.onWalkData.set(mScope, [&](const WalkData& data) { walk = data; });
    loadPack("P", R"(
images: {G: {Ground: {ground: all}}}
walk:
  waypoints: [[0, 300], [200, 300], [400, 320], [200, 100], [100, 50], [201, 300], [700, 700]]
  arcs: [0-1, 2-1 Gate@25%, 1-3 c Top, 3>4 j, 4>0 k, 5-1 a b]
)");
    ASSERT_EQ(walk.arcs.size(), 10U);
    const auto frameOf = [](const std::vector<TrackLabel>& labels, const std::string& name) {
        const auto label = std::ranges::find(labels, name, &TrackLabel::name);
        return label == labels.end() ? 0 : label->frame;
    };
    const auto standsAt = [&](int frame, int id) {
        return frame > 0 && walk.x.at(frame - 1) == walk.nodes[id].x &&
               walk.y.at(frame - 1) == walk.nodes[id].y;
    };
    std::map<std::string, std::string> passed;
    for (const auto& [type, from, to] : walk.arcs) {
        const std::string key = fmt::format("P{}P{}", from, to);
        const int step = walk.nodes[from].x < walk.nodes[to].x ? 1 : -1;
        int frame = frameOf(step > 0 ? walk.labelsRight : walk.labelsLeft, key);
        ASSERT_TRUE(standsAt(frame, from)) << key;
        std::string& labels = passed[key];
        while (labels.find('P') == std::string::npos && (frame += step) > 0 && frame <= std::ssize(walk.x))
            if (const auto label = std::ranges::find(walk.labelsAt, frame, &TrackLabel::frame);
                label != walk.labelsAt.end())
                labels += label->name;
        EXPECT_TRUE(standsAt(frame, to)) << key;
    }
    EXPECT_EQ(passed, (decltype(passed){{"P0P1", "P1"},
                                        {"P1P0", "P0"},
                                        {"P2P1", "GateP1"},
                                        {"P1P2", "GateP2"},
                                        {"P1P3", "TopP3"},
                                        {"P3P1", "TopP1"},
                                        {"P3P4", "P4"},
                                        {"P4P0", "P0"},
                                        {"P5P1", "abP1"},
                                        {"P1P5", "baP5"}}));
    EXPECT_NEAR(walk.x[frameOf(walk.labelsAt, "Gate") - 1], 350, 5);
    EXPECT_TRUE(standsAt(frameOf(walk.labelsAt, "P6"), 6));
}

TEST_F(StandinPack, BuildsClipsWithSegmentsNamedChildrenAndText) {
    loadPack("P", R"(
clips:
  Card: {sequence: {Idle: {frames: 4, shape: dog}, Run: {frames: 6, shape: pig, labels: [Done]}}}
  Slot: {children: [{name: picture, timeline: Card}, {field: num, rect: [0, 0, 50, 26], text: "7"}]}
)");
    const auto slot = mAssets.getClipMovie("Slot");
    const auto card = slot->child("picture");
    EXPECT_EQ(slot->text("num"), "7");
    EXPECT_EQ(card->totalFrames(), 10);
    EXPECT_EQ(card->frameOfLabel("Run"), 5);
    EXPECT_EQ(card->frameOfLabel("Done"), 9);
}

TEST_F(StandinPack, LaysBlocksOutAsTheirPlayersReadThem) {
    loadPack("P", R"(
images: {G: {Star: {size: [6, 6]}}}
blocks:
  Stem: {type: stem, kind: flute, samples: 2646, channels: 1}
  Route: {type: route, frames: 3, offset: [7, 8], path: [[0, 0], [0, 10]], turn: true}
  Track: {type: track, frames: 2, path: [[1, 2], [3, 4]], labels: [End]}
  Parts: {type: matrices, frames: 2, parts: [{image: a, origin: [5, 6], at: [1, 2]}, {image: b, scale: 3}]}
  Stars: {type: falling-stars, image: G/Star, count: 2, rect: [0, 0, 0, 100], size: [4, 4]}
)");
    EXPECT_EQ(mAssets.getSoundRAWMemory("P/Stem")->reader().size(), 5292U);
    EXPECT_THAT(floats("P/Route", 0, 2), ElementsAre(7, 8));
    EXPECT_THAT(floats("P/Route", 10 + 12, 3), ElementsAre(0, 5, static_cast<float>(kPi / 2)));
    EXPECT_THAT(floats("P/Track", 2, 4), ElementsAre(1, 3, 2, 4));
    EXPECT_THAT(floats("P/Parts", 4, 2), ElementsAre(5, 6));
    EXPECT_THAT(floats("P/Parts", 1 + 2 * 11 + 2, 12), ElementsAre(1, 0, 0, 1, 1, 2, 3, 0, 0, 3, 0, 0));
    EXPECT_THAT(floats("P/Stars", 3 * 32 + 8, 4), ElementsAre(7.0 / 8, 7.0 / 8, 2, 102));
}

class StandinPicture : public PackTest {
protected:
    StandinPicture() : PackTest({64, 64}, Graphics::Gl) {}
};

TEST_F(StandinPicture, ShowsImagesMeshesAndSheetsWhereTheManifestPutsThem) {
    for (const std::string pack : {"Univerzal", "Level"}) {
        loadPack(pack, R"(
constants: {red: {shape: rect, colour: "#ff0000", shadow: false, rect: [20, 10, 8, 8]}}
images: {G: {a: {rect: [16, 8, 16, 16], layers: [$red]}}}
sheets: {)" + pack + R"(: {frames: [$red]}}
timelines:
  )" + pack + R"(:
    children:
      - {image: G/a, at: [0, 40]}
      - {shape: rect, colour: "#00ff00", shadow: false, size: [20, 4], centre: [50, 20], rotate: 90}
      - {shape: rect, colour: "#0000ff", shadow: false, size: [8, 8], foot: [50, 60], mesh: true}
)");
        mEngine.stage().removeChildren();
        mEngine.stage().addChild(mAssets.getSprite(pack));
        mEngine.stage().addChild(mAssets.getTextureAnim(pack));
        const Bitmap picture = shot();
        const std::tuple<int, int, Color> kSpots[] = {
            {20, 10, 0xFF0000}, {27, 17, 0xFF0000}, {19, 9, 0},         {4, 42, 0xFF0000}, {3, 41, 0},
            {50, 11, 0x00FF00}, {57, 20, 0},        {46, 52, 0x0000FF}, {50, 61, 0}};
        for (const auto& [x, y, colour] : kSpots)
            EXPECT_TRUE(hasColor(picture, x, y, colour)) << pack;
    }
}

} // namespace
} // namespace q3
