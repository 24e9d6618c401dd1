/*
 * Runs a VajcoPad along a ten-frame labelled path and checks its frame, the labels its callback
 * hears and the label it counts as passed. path() writes the path as bytes, and the fixture builds
 * a new player from it for each test. The callback records into mHeard first and then hands over
 * to mOnLabel, through which a test jumps, stops or disposes the player in the middle of a tick. A
 * test therefore sets mOnLabel before it lets time pass with frames().
 */
#include "scenes/termite/skluzavka/VajcoPad.h"

#include "assets/TimelineMemoryBlock.h"
#include "engine/core/ByteWriter.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace q3::skluzavka {

namespace {

struct Label {
    int frame;
    std::string_view name;
};

/// Frame i lies at (i, 2i).
LabelledPath path(int frames, std::initializer_list<Label> labels) {
    ByteWriter out;
    // The columns are not interleaved: the frame count comes first, then every x, then every y,
    // then the label count and the labels, each as its frame and its name.
    out.u16(frames);
    for (int i = 0; i < frames; ++i)
        out.f32(i);
    for (int i = 0; i < frames; ++i)
        out.f32(2 * i);
    out.u16(labels.size());
    for (const Label& label : labels)
        out.u16(label.frame).text(label.name);
    return {"Test/Vajco", make<TimelineMemoryBlock>(out.data())};
}

/// A label as the owner heard it, with the label passed before it.
struct Heard {
    std::string label;
    std::string previous;
    friend bool operator==(const Heard&, const Heard&) = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << heard.label << " after " << heard.previous;
}

class VajcoPadTest : public EngineTest {
protected:
    VajcoPadTest() {
        mPad = make<VajcoPad>(mScope, path(10, {{0, "A"}, {2, "B"}, {3, "B"}, {5, "C"}, {7, "End"}}),
                              make<Container>(), [this](VajcoPad& pad, const std::string& label) {
                                  // The pair is stored before mOnLabel runs, because a jump made
                                  // there changes prevLabel().
                                  mHeard.push_back({label, pad.prevLabel()});
                                  if (mOnLabel)
                                      mOnLabel(pad, label);
                              });
    }

    // All the time goes into a single advanceTime call, so one tick may cross several labels.
    void frames(int count) { mPad->advanceTime(count / VajcoPad::kFps); }

    Ref<VajcoPad> mPad;
    std::vector<Heard> mHeard;
    std::function<void(VajcoPad&, const std::string&)> mOnLabel;
};

} // namespace

TEST_F(VajcoPadTest, AnnouncesEachLabelOnTheWayOnceWithTheOneBefore) {
    mPad->gotoAndPlay("A");
    frames(6);
    EXPECT_EQ(mPad->currentFrame(), 6);
    EXPECT_EQ(mPad->egg().x(), 6);
    EXPECT_EQ(mPad->egg().y(), 12);
    // Frame 3 repeats the label of frame 2.
    EXPECT_EQ(mHeard, (std::vector<Heard>{{"B", "A"}, {"C", "B"}}));
}

TEST_F(VajcoPadTest, AJumpIsNotAnnouncedAndCountsAsPassed) {
    mOnLabel = [](VajcoPad& pad, const std::string& label) {
        if (label == "B")
            pad.gotoAndPlay("End");
    };
    mPad->gotoAndPlay("A");
    // Five frames would lead to frame 5, but "B" on frame 2 jumps to 7 and the three frames left
    // over are dropped.
    frames(5);
    // The jump ends the tick on its target; past the last frame the path goes on from frame 0.
    EXPECT_EQ(mPad->currentFrame(), 7);
    // From 7 the path runs over 8 and 9 to 0, where "A" is announced with the jump's target before
    // it.
    frames(3);
    EXPECT_EQ(mHeard, (std::vector<Heard>{{"B", "A"}, {"A", "End"}}));
    EXPECT_EQ(mPad->currentFrame(), 0);
}

TEST_F(VajcoPadTest, AStopInACallbackEndsTheTick) {
    mOnLabel = [](VajcoPad& pad, const std::string&) { pad.stop(); };
    mPad->gotoAndPlay("A");
    frames(8);
    EXPECT_EQ(mPad->currentFrame(), 2);
    // "C" on frame 5 also lay within the eight frames, but the stop on frame 2 came first.
    EXPECT_EQ(mHeard.size(), 1U);
    frames(3);
    EXPECT_EQ(mPad->currentFrame(), 2);
}

TEST_F(VajcoPadTest, AnUnknownLabelStartsAtFrameZeroAndNoTimeMovesNothing) {
    frames(4);
    mPad->gotoAndPlay("Nowhere");
    EXPECT_EQ(mPad->currentFrame(), 0);
    mPad->advanceTime(0);
    EXPECT_EQ(mPad->currentFrame(), 0);
    // A label that the path lacks is still remembered as the one passed.
    EXPECT_EQ(mPad->prevLabel(), "Nowhere");
}

TEST_F(VajcoPadTest, ACallbackMayDisposeThePlayer) {
    mOnLabel = [](VajcoPad& pad, const std::string&) { pad.dispose(); };
    mPad->gotoAndPlay("A");
    // The player is disposed on frame 2 while its advanceTime is still running; mPad keeps the
    // object alive for the questions below.
    frames(4);
    EXPECT_FALSE(mPad->isPlaying());
    EXPECT_EQ(mHeard.size(), 1U);
}

} // namespace q3::skluzavka
