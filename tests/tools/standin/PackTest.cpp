/*
 * Runs manifests through the generator and the game's own loading, then checks what comes out:
 * children shown per frame, delivered labels, sounds, walk data, raw block bytes and rendered
 * pixels. A typical test loads a pack, fetches a movie or block by name, and steps either the
 * engine or the movie itself. Hooks have to be set before the call that fires them: walk data
 * arrives during loadPack, and sounds on a first frame go out during getMovie. Pixels are checked
 * in a separate GL fixture of 64 by 64.
 */
#include "support/PackTest.h"

#include "assets/WalkData.h"
#include "assets/blocks/PcmStem.h"
#include "engine/audio/Mixer.h"
#include "engine/clips/VectorClip.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace q3 {
namespace {

using testing::ElementsAre;

/// The generator's packs, as the game reads and plays them.
class StandinPack : public PackTest {
protected:
    // Lists the x positions in child order, so one comparison covers which children are present,
    // where they stand and how they are stacked.
    static std::vector<double> childXs(const Container& container) {
        std::vector<double> xs;
        for (int i = 0; i < container.numChildren(); ++i)
            xs.push_back(container.childAt(i)->x());
        return xs;
    }

    // The skipped amount is in bytes, not floats, because headers hold two-byte counts and names
    // that leave the floats at uneven offsets.
    std::vector<float> floats(std::string_view block, std::size_t skipped, std::size_t count) {
        ByteReader reader = mAssets.getSoundRAWMemory(block)->reader();
        reader.skip(skipped);
        std::vector<float> values(count);
        std::ranges::generate(values, [&] { return reader.f32(); });
        return values;
    }
};

TEST_F(StandinPack, DeliversLabelsInOrderUpToTheLastFrameThatCan) {
    // Label c is fixed at 12 and the others are spread evenly around it: 4 and 8 before, 16 and 20
    // after. The movie stops on frame 21, so 20 is the last frame that can still deliver one.
    loadPack("P", "timelines: {A: {children: [{frames: 21, then: stop, labels: [a, b, c@12, d, e]}]}}");
    std::vector<std::string> heard;
    mAssets.hooks.onGlobalAnimLabel.set(mScope, [&](DisplayObject& movie, std::string_view label) {
        // The cast to a reference throws if something other than a TimelineMovie delivers the
        // label.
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
    // The keyed child holds 10 before its first key at frame 2 and is halfway to 30 at frame 3,
    // hence 20. Late is declared last and so stays on top when it appears in frame 4.
    const std::vector<double> kFrames[] = {{2, 3, 10}, {4, 10}, {1, 4, 20}, {1, 30, 5}};
    const auto movie = mAssets.getMovie("A");
    // The step expression sees the counter already raised, so the 0.05 is the first advance. Later
    // steps thus land 0.01 s past a multiple of 0.04 rather than right on it, where rounding could
    // show the wrong frame. Ten rounds pass the loop point twice.
    for (int shown = 0; shown < 10; ++shown, movie->advanceTime(shown == 1 ? 0.05 : 0.04))
        EXPECT_EQ(childXs(*movie), kFrames[shown % 4]) << shown;
}

TEST_F(StandinPack, ShowsEachStateAloneWhetherJumpedToOrSought) {
    // States are given out of order and 3 is left out: the number decides the frame, and the gap
    // becomes an empty frame. The child N has no position and so counts as x 0.
    loadPack("P", "timelines: {A: {states: {5: {at: [5, 0]}, 1: {at: [1, 0]}, 2: [{at: [2, 0]}, {name: N}], "
                  "4: {at: [4, 0]}}}}");
    const std::vector<double> kStates[] = {{1}, {2, 0}, {}, {4}, {5}};
    const auto movie = mAssets.getMovie("A");
    // Engine time passes here to show that a movie made of states stays on its first frame until
    // told to move.
    stepSeconds(0.2);
    EXPECT_EQ(movie->currentFrame(), 1);
    // Tries the 25 pairs, including a frame to itself, because a child left over from the previous
    // state would appear as an extra x.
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
    // Comparing the first and last puff is enough to catch a series that fills the remaining room
    // and then spills onto another page.
    EXPECT_EQ(mAssets.getSubTexture("P/G/Smoke0")->storage(), mAssets.getSubTexture("P/G/Smoke4")->storage());
}

TEST_F(StandinPack, LeavesSharedPacksWholeWhenALevelComesAndGoes) {
    // The image width is the length of the pack's name, so G/a differs between packs: 9 for
    // Univerzal, 17 for UniverzalPrasivka and 5 for Level. Mixing up packs that use the same inner
    // names would therefore be noticed. Doubled braces are literal ones for fmt.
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
    // Asked before the lookups in the unloaded level, so it speaks for the shared packs alone.
    EXPECT_THAT(mAssets.fallbacks(), testing::IsEmpty());
    // After unloading, a missing subtexture is reported by an empty result, while a missing sprite
    // throws.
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
    // The volume is set before getMovie, as the sounds of the first frame start when the movie is
    // made. A sound of the pack itself is passed on with the prefix P/, a foreign one keeps its
    // own pack's name, and only the sound in G is halved.
    mAssets.setSoundGroupVolume("G", 0.5);
    mAssets.getMovie("A");
    EXPECT_THAT(heard, ElementsAre("Univerzal/Klik 1", "P/G/av 1 0.5"));
}

TEST_F(StandinPack, LeadsEveryArcFromItsWaypointToItsGoal) {
    WalkData walk;
    // Copies the walk data out of the hook, which runs while the pack is loading.
    mAssets.hooks.onWalkData.set(mScope, [&](const WalkData& data) { walk = data; });
    loadPack("P", R"(
images: {G: {Ground: {ground: all}}}
walk:
  waypoints: [[0, 300], [200, 300], [400, 320], [200, 100], [100, 50], [201, 300], [700, 700]]
  arcs: [0-1, 2-1 Gate@25%, 1-3 c Top, 3>4 j, 4>0 k, 5-1 a b]
)");
    // Four arcs written with a dash count in both directions and the two with > in one: 4*2 + 2 =
    // 10.
    ASSERT_EQ(walk.arcs.size(), 10U);
    // Frames count from 1, so 0 can stand for a missing label, and standsAt refuses it.
    const auto frameOf = [](const std::vector<TrackLabel>& labels, const std::string& name) {
        const auto label = std::ranges::find(labels, name, &TrackLabel::name);
        return label == labels.end() ? 0 : label->frame;
    };
    const auto standsAt = [&](int frame, int id) {
        return frame > 0 && walk.x.at(frame - 1) == walk.nodes[id].x &&
               walk.y.at(frame - 1) == walk.nodes[id].y;
    };
    std::map<std::string, std::string> passed;
    // Follows an arc as a walker would: finds the label PfromPto in the list for its direction,
    // steps frame by frame from there, and collects the labels passed until one contains a P,
    // which marks a waypoint. This relies on ordinary labels not using that letter.
    for (const auto& [type, from, to] : walk.arcs) {
        const std::string key = fmt::format("P{}P{}", from, to);
        // Equal x counts as leftwards, so between waypoints 1 and 3, both at x 200, the two
        // directions are looked up in labelsLeft.
        const int step = walk.nodes[from].x < walk.nodes[to].x ? 1 : -1;
        int frame = frameOf(step > 0 ? walk.labelsRight : walk.labelsLeft, key);
        ASSERT_TRUE(standsAt(frame, from)) << key;
        std::string& labels = passed[key];
        // The frame moves before it is examined, so the starting waypoint's own label is not
        // collected. The bounds end the search when no waypoint follows.
        while (labels.find('P') == std::string::npos && (frame += step) > 0 && frame <= std::ssize(walk.x))
            if (const auto label = std::ranges::find(walk.labelsAt, frame, &TrackLabel::frame);
                label != walk.labelsAt.end())
                labels += label->name;
        EXPECT_TRUE(standsAt(frame, to)) << key;
    }
    // Labels are met in reverse on the way back, so 5-1 gives ab and 1-5 gives ba.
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
    // A quarter of the way from x 400 to x 200 is 350; the tolerance is there because a label can
    // only sit on a whole frame.
    EXPECT_NEAR(walk.x[frameOf(walk.labelsAt, "Gate") - 1], 350, 5);
    // Waypoint 6 belongs to no arc, yet it still needs a frame where one can stand.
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
    // The segments are laid end to end, 4 + 6 frames, so Run starts at 5. Done lands on 9 because
    // a clip's last frame cannot carry a label.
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
    // One channel of 2646 samples at two bytes each makes 5292 bytes.
    EXPECT_EQ(mAssets.getSoundRAWMemory("P/Stem")->reader().size(), 5292U);
    EXPECT_THAT(floats("P/Route", 0, 2), ElementsAre(7, 8));
    // Ten bytes precede the frames: 8 for the offset and 2 more. A frame takes 12 bytes, x, y and
    // rotation, so this reads the second one.
    EXPECT_THAT(floats("P/Route", 10 + 12, 3), ElementsAre(0, 5, static_cast<float>(kPi / 2)));
    // The x values come first and the y values after them, not pairs of points.
    EXPECT_THAT(floats("P/Track", 2, 4), ElementsAre(1, 3, 2, 4));
    EXPECT_THAT(floats("P/Parts", 4, 2), ElementsAre(5, 6));
    // Skips 1 byte, two table entries of 11 bytes (3 for a one-letter name, 8 for its pivot) and 2
    // more bytes. The first matrix moves by position minus origin: 1 - 5 and 2 - 6 are both -4.
    EXPECT_THAT(floats("P/Parts", 1 + 2 * 11 + 2, 12), ElementsAre(1, 0, 0, 1, -4, -4, 3, 0, 0, 3, 0, 0));
    // Reads the fourth corner of the first star, past its first two floats. The 7/8 fits a 6-pixel
    // picture set one pixel into an 8-pixel texture, and 2 and 102 are half the star's size added
    // to x 0 and to the rect's far edge at y 100.
    EXPECT_THAT(floats("P/Stars", 3 * 32 + 8, 4), ElementsAre(7.0 / 8, 7.0 / 8, 2, 102));
}

TEST_F(StandinPack, WritesStemsThatReadBackAtTheirLengthAndAreRefusedWhenTooShort) {
    loadPack("P", R"(
blocks:
  Pair: {type: stem, kind: stem, samples: 5292}
  Single: {type: stem, kind: stem, samples: 2646, channels: 1}
)");
    // Pair gives no channels and is stereo by default. The last argument is the number of frames a
    // single request takes, and a stem must hold at least that many.
    const PcmStem pair = PcmStem::load("P/Pair", StemLayout::Stereo, 2646);
    const PcmStem single = PcmStem::load("P/Single", StemLayout::Mono, 2646);
    EXPECT_EQ(pair.frameCount(), 5292);
    EXPECT_EQ(single.frameCount(), 2646);
    EXPECT_NE(pair.at(1000), StemFrame{});
    // Read as stereo, the single stem has half the frames that a loop of one request needs.
    Debug debug(mHeadless.clock());
    std::string logged;
    debug.logged.connect(mScope, [&](std::string_view line) { logged = line; });
    EXPECT_TRUE(PcmStem::load("P/Single", StemLayout::Stereo, 2646).empty());
    EXPECT_TRUE(logged.ends_with("Refused the stem P/Single of 5292 bytes: 1323 frames, and 2646 are needed"))
        << logged;
}

TEST_F(StandinPack, LaysOutStrandsTwinklingStarsQuadsAndPlainData) {
    loadPack("P", R"(
images: {G: {Star: {size: [6, 6]}}}
blocks:
  Hair: {type: strands, frames: 2, strands: [{root: [5, 0], tip: [5, 40], points: 3, sway: 0}, {root: [7, 8], tip: [9, 9]}]}
  Stars: {type: twinkling-stars, image: G/Star, count: 2, rect: [10, 20, 0, 0], size: [4, 4]}
  Quads: {type: quads, count: 2}
  Data: {type: data, values: [u8 1, u16 258, s16 -2, u32 3, f32 0.5, text a b]}
)");
    const auto bytes = [&](std::string_view name) {
        const ByteView block = mAssets.getSoundRAWMemory(name)->bytes();
        return Bytes(block.begin(), block.end());
    };
    const Bytes hair = bytes("P/Hair");
    // A strand has its own 4-byte header, then 8 bytes per point and frame. The second strand
    // gives no number of points and gets 18.
    ASSERT_EQ(hair.size(), 4 + 2 * 3 * 8 + 4 + 2 * 18 * 8);
    EXPECT_THAT(std::span(hair).first(4), ElementsAre(2, 0, 3, 0));
    // Starts at the second frame of the first strand, which without sway equals its resting shape.
    EXPECT_THAT(floats("P/Hair", 4 + 3 * 8, 6), ElementsAre(5, 0, 5, 20, 5, 40));
    EXPECT_THAT(floats("P/Hair", 4 + 2 * 3 * 8 + 4, 2), ElementsAre(7, 8));

    EXPECT_EQ(bytes("P/Stars").size(), 2 * 4 * 32);
    const std::vector<float> first = floats("P/Stars", 0, 8);
    // The brightness swings around its base, so base minus swing and base plus swing must both
    // stay within 0 to 1.
    const auto [brightness, swing] = std::pair{first[4], first[5]};
    EXPECT_TRUE(swing > 0 && brightness - swing >= 0 && brightness + swing <= 1);
    // The opposite corner twinkles and scrolls with the first.
    EXPECT_THAT(floats("P/Stars", 3 * 32, 8),
                ElementsAre(12, 22, 7.0 / 8, 7.0 / 8, brightness, swing, first[6], first[7]));

    // A quad takes six 16-bit indices, low byte first, for two triangles over four corners; the
    // second quad's are the first's plus 4.
    EXPECT_EQ(bytes("P/Quads"),
              (Bytes{0, 0, 1, 0, 2, 0, 1, 0, 3, 0, 2, 0, 4, 0, 5, 0, 6, 0, 5, 0, 7, 0, 6, 0}));
    // Numbers are stored low byte first: 258 is 2, 1 and -2 is 254, 255. Text is preceded by a
    // two-byte length and keeps its inner space.
    EXPECT_EQ(bytes("P/Data"), (Bytes{1, 2, 1, 254, 255, 3, 0, 0, 0, 0, 0, 0, 0x3F, 3, 0, 'a', ' ', 'b'}));
}

TEST_F(StandinPack, GivesAnObjectItsPathAndTheGnomeHisReflection) {
    WalkData walk;
    mAssets.hooks.onWalkData.set(mScope, [&](const WalkData& data) { walk = data; });
    loadPack("P", R"(
path: {frames: 3, path: [[0, 5], [40, 5]], scale: [2, 3], rotate: 90, labels: [Start@1, Half@2]}
walk: {waypoints: [[0, 300], [90, 320]], arcs: [0-1 bare], reflection: 350}
)");
    const Ref<PathData> path = mAssets.getPathData("P");
    // A frame yields two entries, the second halfway to the next frame, and the last frame repeats
    // itself for want of a successor. A label on frame 2 is therefore found at index 2.
    EXPECT_THAT(path->x, testing::Pointwise(testing::DoubleNear(0.01), {0, 10, 20, 30, 40, 40}));
    EXPECT_THAT(path->y, testing::Each(5));
    EXPECT_THAT(path->scaleY, testing::Each(3));
    EXPECT_NEAR(path->rotation.front(), kPi / 2, 1e-6);
    EXPECT_EQ(path->labelAt(0), "Start");
    EXPECT_EQ(path->indexOf("Half"), 2);

    EXPECT_EQ(walk.reflectionX, walk.x);
    ASSERT_EQ(walk.reflectionY.size(), walk.y.size());
    // Heights are mirrored at the line y 350: 2*350 - 300 = 400 at the first waypoint and 2*350 -
    // 320 = 380 at the last.
    EXPECT_EQ(walk.reflectionY.front(), 400);
    EXPECT_EQ(walk.reflectionY.back(), 380);
}

TEST_F(StandinPack, KeepsTheAlphaOfAChildWithAColourTransform) {
    loadPack("P", "timelines: {A: {frames: 2, children: [{transform: [2, 3, 4, 1, 5, 6, 7, 10], "
                  "keys: {1: {alpha: 0.2}, 2: {alpha: 1}}}, {at: [9, 0]}]}}");
    const auto movie = mAssets.getMovie("A");
    // Alpha scales both the factor and the offset of the alpha channel: 0.2*1 and 0.2*10 = 2. The
    // colour channels are left as given.
    EXPECT_EQ(movie->childAt(0)->filter(), (ColorFilter{{2, 3, 4, 0.2F}, {5, 6, 7, 2}}));
    EXPECT_EQ(movie->childAt(1)->x(), 9);
    movie->nextFrame();
    EXPECT_EQ(movie->childAt(0)->filter(), (ColorFilter{{2, 3, 4, 1}, {5, 6, 7, 10}}));
}

TEST_F(StandinPack, CarriesOutEventsOnTheirFrames) {
    loadPack("P", "timelines: {A: {frames: 6, fps: 12, then: release, "
                  "events: [hide@2, show@3, fps 40 10@3, slow-fps 4@4, touchable@5]}}");
    const auto movie = mAssets.getMovie("A");
    mEngine.stage().addChild(movie);
    // One row per frame from 1 to 5. The fps event gives a base of 40 and a spread of 10, so 40 to
    // 49 is accepted; slow-fps 4 allows 1 to 4, and the rate chosen on frame 4 carries on into 5.
    const std::tuple<int, int, bool, bool> kFrames[] = {{12, 12, true, false},
                                                        {12, 12, false, false},
                                                        {40, 49, true, false},
                                                        {1, 4, true, false},
                                                        {1, 4, true, true}};
    for (const auto& [leastFps, mostFps, visible, touchable] : kFrames) {
        SCOPED_TRACE(movie->currentFrame());
        EXPECT_THAT(movie->fps(), testing::AllOf(testing::Ge(leastFps), testing::Le(mostFps)));
        EXPECT_EQ(movie->visible(), visible);
        EXPECT_EQ(movie->touchable(), touchable);
        movie->nextFrame();
    }
    // The fifth nextFrame enters frame 6, where release takes the movie off the stage.
    EXPECT_EQ(movie->parent(), nullptr);
}

TEST_F(StandinPack, PlaysItsOwnSoundsFromTimelinesAndClips) {
    loadPack("P", R"(
groups: [G]
sounds: {Hum: tone 0.25, G/Far: tone 0.25}
timelines:
  Left: {then: stop, sounds: [{sound: Hum, loops: 2, right: 0}]}
  Grouped: {then: stop, sounds: [G/Far]}
clips: {Bubble: {frames: 4, sounds: [Hum@2]}}
)");
    mHeadless.audio().startCapture();
    // Steps first and then takes what was captured in that time, reporting for each side whether a
    // sample rose above 0.01.
    const auto heard = [&](double seconds) {
        stepSeconds(seconds);
        std::pair<bool, bool> sides;
        for (const AudioFrame& frame : mHeadless.audio().takeCaptured())
            sides = {sides.first || std::abs(frame.left) > 0.01,
                     sides.second || std::abs(frame.right) > 0.01};
        return sides;
    };
    mAssets.getMovie("Left");
    // Hum lasts 0.25 s and loops twice, so it fills both of these steps.
    EXPECT_EQ(heard(0.25), std::pair(true, false));
    EXPECT_EQ(heard(0.25), std::pair(true, false));

    mAssets.setSoundGroupVolume("G", 0);
    mAssets.getMovie("Grouped");
    // A sound in a muted group still occupies a channel. Finding just one also shows that Hum has
    // ended.
    EXPECT_EQ(mEngine.mixer().playingChannels(), 1U);
    EXPECT_EQ(heard(0.5), std::pair(false, false));

    // The sound belongs to frame 2, so going there directly must start it too.
    mAssets.getClipMovie("Bubble")->gotoAndStop(2);
    EXPECT_EQ(heard(0.25), std::pair(true, true));
}

class StandinPicture : public PackTest {
protected:
    StandinPicture() : PackTest({64, 64}, Graphics::Gl) {}
};

TEST_F(StandinPicture, ShowsImagesMeshesAndSheetsWhereTheManifestPutsThem) {
    // The same picture is drawn from a shared pack and from a level. The stage is emptied in
    // between so that the second cannot pass on what the first left behind.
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
        // Spots sit just inside and just outside the shapes. The red square is 4 right and 2 down
        // from the image's corner, so with the image at (0, 40) it starts at (4, 42), while the
        // sheet keeps it at (20, 10). The green bar is upright after its turn, so (57, 20) is
        // empty. The blue square stands on its foot and spans y 52 to 60.
        const std::tuple<int, int, Color> kSpots[] = {
            {20, 10, 0xFF0000}, {27, 17, 0xFF0000}, {19, 9, 0},         {4, 42, 0xFF0000}, {3, 41, 0},
            {50, 11, 0x00FF00}, {57, 20, 0},        {46, 52, 0x0000FF}, {50, 61, 0}};
        for (const auto& [x, y, colour] : kSpots)
            EXPECT_TRUE(hasColor(picture, x, y, colour)) << pack;
    }
}

} // namespace
} // namespace q3
