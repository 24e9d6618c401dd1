/*
 * Checks how timeline records become children, labels and sounds, and how movies play, jump, loop
 * and end. Most tests write the records of timeline 600, "Outer", load them through build or
 * movieOf, and drive the movie by step, which runs the engine, or by direct calls such as
 * advanceTime. The fixture's hooks and recordLabels write into one shared list, so the order of
 * sounds, labels and named children can be compared. The last tests count the allocations made
 * while movies play.
 */
#include "assets/AssetsTest.h"
#include "assets/registry/Registries.h"
#include "probe/AllocationCounter.h"
#include "support/TestSounds.h"

namespace q3 {
namespace {

using enum TimelineBuilder::Kind;
using Records = TimelineBuilder;

// Indices into the string list of the fixture's pack; the order must match the strings call in its
// constructor.
enum Text : std::uint8_t { kOne, kTwo, kThree, kChild, kNoise };

class TimelineTest : public AssetsTest {
protected:
    static constexpr int kInner = 601;

    TimelineTest() {
        mFile.strings({"One", "Two", "A label too long for a short string", "Child", "Noise"});
        mFile.timeline(kInner, "Inner", Records().place(kImage, kBar, 0).show().longSound(kNoise).show());
        assets().hooks.playSoundLong.set(mScope, [this](std::string_view name, double) {
            mEvents.push_back(fmt::format("sound {}", name));
        });
        assets().hooks.onAddNamedObject.set(mScope, [this](DisplayObject& child) {
            mEvents.push_back(fmt::format("{} in {}", child.name(), child.parent()->name()));
        });
    }

    // Loads the whole pack, so everything else a test wants in it has to be added to mFile before
    // this call.
    Ref<TimelineObject> build(const Records& records) {
        mFile.timeline(600, "Outer", records);
        load();
        return onStage(assets().getTimelineObject("Outer"));
    }

    Ref<TimelineMovie> movieOf(const Records& records) { return build(records).cast<TimelineMovie>(); }

    /// Five frames in which a dot stands at x = 10 times the frame; 2 and 4 have a label and then a sound.
    Ref<TimelineMovie> walkingDot() {
        Records records;
        records.place(kImage, kDot, 0, Point{10, 0}).show();
        records.move(0, {20, 0}).label(kOne).longSound(kOne).show().move(0, {30, 0}).show();
        records.move(0, {40, 0}).label(kTwo).longSound(kTwo).show().move(0, {50, 0}).show();
        return movieOf(records);
    }
};

TEST_F(TimelineTest, PlaceAndMoveRecordsCarryMatrixFilterAndAlpha) {
    ByteWriter out;
    // Bits 8, 16, 32 and 64 bring the fourteen floats: 5, 6 move the dot, 1, 4 and 2, 3 are the
    // two diagonals of the matrix, and eight make the filter. Bit 128 adds no byte here; the next
    // record follows at once.
    out.u8(1).u16(kDot).u16(0).u8(8 | 16 | 32 | 64 | 128);
    for (const float value : {5, 6, 1, 4, 2, 3, 1, 0, 1, 1, 0, 9, 0, 0})
        out.f32(value);
    // Placing the bar at depth 0 pushes the dot up to 1, where the move record then finds it. The
    // byte 51 is an alpha of 51/255 = 0.2.
    out.u8(1).u16(kBar).u16(0).u8(128).u8(51).u8(128);
    out.u8(2).u16(1).u8(16 | 128).f32(7).f32(8).u8(0);
    const auto movie = movieOf(Records().raw(out.data()).show(2));
    EXPECT_EQ(movie->childAt(0)->matrix(), Matrix{});
    EXPECT_EQ(movie->childAt(0)->alpha(), 0.2);
    const auto dot = movie->childAt(1);
    EXPECT_EQ(dot->matrix(), (Matrix{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(dot->filter(), (ColorFilter{{1, 0, 1, 1}, {0, 9, 0, 0}}));
    movie->nextFrame();
    EXPECT_EQ(dot->matrix(), (Matrix{7, 2, 3, 8, 5, 6}));
    EXPECT_EQ(dot->alpha(), 0);
    EXPECT_TRUE(dot->filter());
}

TEST_F(TimelineTest, ASpriteStepsOverWhatOnlyMoviesDo) {
    Records records;
    // A sprite still has to know the length of each record it ignores: one byte too many or too
    // few, and the placements after these would be read from the wrong position.
    records.raw({6, 0, 0, 0, 0, 0, 0, 0,  0, 0,  7, 8, 0,  3, 1,  0, 8,
                 0, 3, 0, 9, 0, 1, 0, 30, 5, 31, 5, 5, 32, 5, 33, 34});
    records.label(kOne).place(Records::Kind{5}, 0, 0).place(kImage, kDot, 0).move(0, {9, 9});
    const auto sprite = build(records.raw({35}).placeNamed(kChild, kImage, kBar, 1).raw({36}).show());
    ASSERT_EQ(sprite->numChildren(), 2);
    EXPECT_EQ(sprite->childAt(0)->x(), 0);
    EXPECT_FALSE(sprite->childAt(0)->touchable());
    EXPECT_TRUE(sprite->childAt(1)->touchable());
    EXPECT_FALSE(sprite->visible());
    EXPECT_THAT(mEvents, ElementsAre("Child in Outer"));
    EXPECT_EQ(mEngine.scheduler().size(), 0u);
}

TEST_F(TimelineTest, TintAndCursorReachEverythingInside) {
    const auto movie = movieOf(Records().place(kTimeline, kInner, 0).show().place(kImage, kDot, 1).show());
    const auto inner = movie->childAt(0).cast<TimelineObject>();
    const auto bar = inner->childAt(0).cast<Image>();
    movie->setColorTransform(0.5, 1, 0);
    EXPECT_EQ(bar->color(), 0x7FFF00u);
    // Tints multiply down the tree: red is 255 x 0.5 x 0.5, or 0x3F, green 255 x 1 x 0.5, or 0x7F,
    // and blue stays 0 from the outer tint.
    inner->setColorTransform(0.5, 0.5, 1);
    EXPECT_EQ(bar->color(), 0x3F7F00u);
    movie->nextFrame();
    EXPECT_EQ(movie->childAt(1).cast<Image>()->color(), 0x7FFF00u);
    // This clears the tint of the inner movie as well; otherwise the bar would keep its 0.5, 0.5,
    // 1.
    movie->removeTint();
    EXPECT_EQ(bar->color(), kWhite);

    movie->setCursor(Cursor::Button);
    EXPECT_EQ(bar->cursor(), Cursor::Button);
    EXPECT_EQ(movie->cursor(), Cursor::Auto);
}

// A sound plays on entering a frame, while the label waits until the movie leaves it, so at frame
// 2 only "sound One" is there. The 0.16 seconds go four frames on, through 3, 4 and 5 back to 1:
// leaving 2 sends "One", and leaving 4 sends "Two" after that frame's sound.
TEST_F(TimelineTest, ALabelComesOneFrameAfterItsSounds) {
    const auto movie = walkingDot();
    recordLabels(movie->onFrameLabel);
    step(2);
    EXPECT_EQ(movie->currentFrame(), 1);
    step();
    EXPECT_EQ(movie->currentFrame(), 2);
    EXPECT_THAT(takeEvents(), ElementsAre("sound One"));
    movie->advanceTime(0.16);
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_THAT(takeEvents(), ElementsAre("One", "sound Two", "Two"));
}

// Going to a frame skips the sounds and labels in between; gotoAndPlay plays the sound of the
// frame it reaches, gotoAndStop does not. The target's label waits for the next step, unless play
// drops it first. forwardToFrame runs what lies on its way and ends one frame short, so frame 4
// gives its sound but not yet its label. An unknown label ends on the last frame, stopped.
TEST_F(TimelineTest, Positioning) {
    using Movie = TimelineMovie;
    struct Case {
        const char* name;
        void (*action)(Movie&);
        int frame;
        bool playing;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"stop ahead", [](Movie& m) { m.gotoAndStop(4); }, 4, false, {}},
        {"play ahead", [](Movie& m) { m.gotoAndPlay(4); }, 4, true, {"sound Two"}},
        {"play label", [](Movie& m) { m.gotoAndPlay("Two"), m.nextFrame(); }, 5, true, {"sound Two", "Two"}},
        {"back", [](Movie& m) { m.gotoAndStop(5), m.setCurrentFrame(3); }, 3, false, {}},
        {"step", [](Movie& m) { m.gotoAndStop("One"), m.nextFrame(); }, 3, false, {"One"}},
        {"play drops", [](Movie& m) { m.gotoAndStop(2), m.play(), m.nextFrame(); }, 3, true, {}},
        {"no label", [](Movie& m) { m.gotoAndPlay("None"); }, 5, false, {}},
        {"before first", [](Movie& m) { m.prevFrame(), m.nextFrame(); }, 5, false, {}},
        {"forward",
         [](Movie& m) { m.stop(), m.forwardToFrame(5); },
         4,
         false,
         {"sound One", "One", "sound Two"}},
        {"once",
         [](Movie& m) { m.gotoAndPlay(5), m.setLoop(false), m.advanceTime(1), m.play(), m.advanceTime(1); },
         5,
         false,
         {"Two"}},
    };
    // This only loads the pack; the movie is disposed so that each case begins with one fresh from
    // getMovie, at frame 1.
    walkingDot()->dispose();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto movie = assets().getMovie("Outer");
        recordLabels(movie->onFrameLabel);
        test.action(*movie);
        EXPECT_EQ(movie->currentFrame(), test.frame);
        EXPECT_EQ(movie->childAt(0)->x(), 10 * test.frame);
        EXPECT_EQ(movie->numChildren(), 1);
        EXPECT_EQ(movie->isPlaying(), test.playing);
        EXPECT_EQ(takeEvents(), test.events);
        movie->dispose();
    }
}

TEST_F(TimelineTest, AStateClipWorksJumpedToAndSought) {
    const auto movie = movieOf(Records()
                                   .stop()
                                   .place(kImage, kDot, 0)
                                   .show()
                                   .remove(0)
                                   .place(kTimeline, kInner, 0)
                                   .show()
                                   .replace(kImage, kBar, 0)
                                   .show());
    for (const auto& [frame, id] : {std::pair{3, kBar}, {2, kInner}, {3, kBar}, {9, kDot}}) {
        movie->jumpToFrame(frame);
        EXPECT_THAT(movie->children(), testing::SizeIs(1));
        EXPECT_EQ(movie->childAt(0)->numId(), id);
    }
    movie->gotoAndStop(3);
    EXPECT_EQ(movie->numChildren(), 1);
    EXPECT_EQ(mEngine.scheduler().size(), 0u);

    movie->play();
    movie->jumpToFrame(2);
    step();
    EXPECT_EQ(movie->currentFrame(), 3);
}

TEST_F(TimelineTest, ALoopKeepsMatchingChildrenAndWhatASceneAdded) {
    Records records;
    records.placeNamed(kChild, kImage, kDot, 0).place(kImage, kDot, 1).show();
    const auto movie =
        movieOf(records.move(0, {5, 5}).replace(kImage, kBar, 1).place(kTimeline, kInner, 2).show());
    const auto kept = movie->childAt(0);
    const auto guest = movie->emplaceChild<Container>();
    // 0.09 seconds reach frame 2 and come back to 1. There the first child is still the same
    // object with its position reset, so the hook is not called again, while depth 1 gets a dot
    // instead of the bar. The guest, which no record placed, stays behind them.
    movie->advanceTime(0.09);
    ASSERT_EQ(movie->numChildren(), 3);
    EXPECT_EQ(movie->childAt(0), kept);
    EXPECT_EQ(kept->x(), 0);
    EXPECT_EQ(movie->childAt(1)->numId(), kDot);
    EXPECT_EQ(movie->childAt(2), guest);
    EXPECT_THAT(mEvents, ElementsAre("Child in Outer"));
    EXPECT_EQ(mEngine.scheduler().size(), 1u);
}

TEST_F(TimelineTest, DroppingChildrenEndsItsOwnAndSparesAScenes) {
    const auto drops = {+[](TimelineMovie& m) { m.dispose(); }, +[](TimelineMovie& m) { m.jumpToFrame(2); },
                        +[](TimelineMovie& m) { m.gotoAndStop("One"); }};
    movieOf(Records().place(kTimeline, kInner, 0).show().remove(0).label(kOne).show())->dispose();
    for (const auto drop : drops) {
        const auto movie = onStage(assets().getMovie("Outer"));
        const auto nested = movie->childAt(0).cast<TimelineMovie>();
        const auto guest = assets().getMovie("Inner");
        movie->addChild(guest);
        // The pause would set the nested movie playing again after 0.01 seconds. The two steps
        // last longer than that, so a timer that outlived the drop would show.
        nested->pause(0.01);
        drop(*movie);
        movie->stop();
        step(2);
        EXPECT_FALSE(nested->isPlaying());
        EXPECT_EQ(guest->parent(), nullptr);
        EXPECT_EQ(guest->numChildren(), 1);
        guest->dispose();
    }
}

// The gnome is at index 0 because frame 1 is empty, so the remove record of frame 2 hits it. Being
// marked as shared, it only loses its parent and keeps its child.
TEST_F(TimelineTest, ARemoveRecordSparesASharedObject) {
    const auto movie = movieOf(Records().show().remove(0).show());
    const auto gnome = movie->emplaceChild<Container>();
    gnome->emplaceChild<Container>();
    gnome->markShared();
    movie->nextFrame();
    EXPECT_EQ(gnome->parent(), nullptr);
    EXPECT_EQ(gnome->numChildren(), 1);
}

// The handler gets the label as a view and reads it after unloading the strings and loading
// others, so the text must live on until the call returns. Being too long for a short string, it
// lies in memory that the unload could free. The sound of frame 2 must not follow either.
TEST_F(TimelineTest, AHandlerMayDisposeTheMovieOrUnloadItsLevel) {
    auto movie = movieOf(Records().label(kThree).show().longSound(kNoise).show());
    movie->onFrameLabel.set(mScope, [this](DisplayObject& sender, std::string_view label) {
        sender.dispose();
        assets().unloadLevel("Level");
        loadPack(mHeadless, "Next", {LevelFileBuilder("Next").strings({"", "", "Other"}).file()});
        mEvents.emplace_back(label);
    });
    TimelineMovie& unheld = *std::exchange(movie, nullptr);
    unheld.advanceTime(1);
    EXPECT_THAT(mEvents, ElementsAre("A label too long for a short string"));
}

TEST_F(TimelineTest, ANamedChildsHandlerMayMoveTheMovieInTheMiddleOfAFrame) {
    const auto movie =
        movieOf(Records().show().placeNamed(kChild, kImage, kDot, 0).place(kImage, kBar, 1).show(3));
    // The hook runs once the dot is placed but before the bar's record. The interrupted frame must
    // not carry on after this jump, or the bar would be placed twice.
    assets().hooks.onAddNamedObject.set(mScope, [&](DisplayObject&) { movie->gotoAndStop(3); });
    movie->advanceTime(0.05);
    EXPECT_EQ(movie->currentFrame(), 3);
    EXPECT_EQ(movie->numChildren(), 2);
}

TEST_F(TimelineTest, AMovieHandedOutAgainNeverCallsAnOwnerThatIsGone) {
    const auto movie = movieOf(Records().raw({7}).label(kOne).show(2));
    recordLabels(assets().hooks.onGlobalAnimLabel);
    {
        // The scope ends before the movie is taken again, and the handler set in it must go with
        // it. The label then reaches the global hook, and visibility and name are reset.
        Scope scene;
        movie->onFrameLabel.set(scene, [](DisplayObject&, std::string_view) { ADD_FAILURE(); });
        movie->setVisible(false);
        movie->setName("Renamed");
        movie->removeFromParent();
    }
    EXPECT_EQ(assets().getMovie("Outer"), movie);
    EXPECT_TRUE(movie->visible());
    EXPECT_EQ(movie->name(), "Outer");
    movie->nextFrame();
    EXPECT_THAT(mEvents, ElementsAre("One"));
}

TEST_F(TimelineTest, RatesPausesAndRelease) {
    const auto movie = movieOf(
        Records().raw({31, 20, 10}).show().raw({32, 4}).show().raw({30, 0}).show(200).raw({34}).show());
    // The two bytes are a base and a spread: 20 and 10 give 20 to 29. The single 4 below gives 1
    // to 4.
    EXPECT_THAT(movie->fps(), testing::AllOf(testing::Ge(20), testing::Le(29)));
    movie->nextFrame();
    EXPECT_THAT(movie->fps(), testing::AllOf(testing::Ge(1), testing::Le(4)));
    movie->advanceTime(100);
    EXPECT_EQ(movie->currentFrame(), 3);

    // One second of its own, and half a second of the extra that fades away.
    movie->speedUp(60, 1, 30);
    step(60);
    EXPECT_EQ(movie->currentFrame(), 3 + 46);

    // The stop does not cancel the pause, which sets the movie playing once its two seconds are
    // over.
    movie->pause(2);
    movie->stop();
    stepSeconds(1.9);
    EXPECT_FALSE(movie->isPlaying());
    stepSeconds(0.2);
    EXPECT_TRUE(movie->isPlaying());
    movie->advanceTime(10);
    EXPECT_EQ(movie->parent(), nullptr);
    EXPECT_FALSE(movie->isPlaying());
}

TEST_F(TimelineTest, SoundRecordsTakeTheirVolumeFromGroupAndGame) {
    mFile.sound("Tone", 400, toneMp3(8000)).soundGroup(1, "Two");
    const auto movie = movieOf(
        Records().show().raw({6, 0x90, 1, 0, 0, 1, 0, 0x80, 0, 0, 8, kOne, 3, 1, kTwo}).stop().show());
    // Two halves, the group's and the game's, multiply to the quarter that the captured tone
    // reaches. The variation hook gets 0.5, so only one of the two is in its volume.
    assets().setSoundGroupVolume("Two", 0.5);
    assets().hooks.globalVolume = [] { return 0.5; };
    assets().hooks.playSoundVariation.set(mScope, [this](std::string_view name, int count, double volume) {
        mEvents.push_back(fmt::format("{} {} {}", name, count, volume));
    });
    mHeadless.audio().startCapture();
    step(9);
    EXPECT_THAT(mEvents, ElementsAre("One 3 0.5"));
    AudioFrame peak;
    for (const AudioFrame& frame : mHeadless.audio().takeCaptured())
        peak = {std::max(peak.left, frame.left), std::max(peak.right, frame.right)};
    EXPECT_NEAR(peak.left, toneAt(25) / 4, 0.02);
    EXPECT_EQ(peak.right, 0);
}

// Timelines 610 and 611 hold each other and would nest without end. "NoFrame" claims two frames
// but shows none, so a search for the next one would never stop.
TEST_F(TimelineTest, BadDataIsAnErrorAndNeverAHang) {
    mFile.timeline(610, "Self", Records().show().place(kTimeline, 611, 0).show());
    mFile.timeline(611, "Via", Records().place(kTimeline, 610, 0).show());
    mFile.timeline(612, "NoFrame", Bytes{2, 0, 0}).timeline(613, "Code", Records().show().raw({99}).show(2));
    mFile.timeline(614, "Kind", Records().place(Records::Kind{3}, 0, 0).show(2));
    mFile.timeline(615, "Shape", Records().place(kShape, 7, 0).show())
        .timeline(616, "Short", Bytes{2, 0, 1, 5});
    mFile.timeline(617, "NoCount", Bytes{0, 0, 128, 0});
    // Each of these places the next one twice. From 700 the chain is a hundred deep, which the
    // depth limit refuses. From 770 it is only thirty deep, but the number doubles at each level,
    // up to 2^29 objects at the last, so the total needs a limit of its own.
    for (int id = 700; id < 800; ++id)
        mFile.timeline(id, std::to_string(id),
                       Records().place(kTimeline, id + 1, 0).place(kTimeline, id + 1, 0).show());
    load();
    for (const auto& [name, message] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Self", "contains itself"},
                                                                    {"NoFrame", "without showing a frame"},
                                                                    {"Kind", "UNKNOWN OBJ"},
                                                                    {"Shape", "Unknown shape definition! 7"},
                                                                    {"700", "deep"},
                                                                    {"770", "objects at once"}})
        EXPECT_THAT(errorOf([name = name] { assets().getTimelineObject(name); }), HasSubstr(message));
    EXPECT_ANY_THROW(assets().getMovie("Short"));
    assets().getMovie("NoCount")->advanceTime(1);

    const auto movie = assets().getMovie("Code");
    EXPECT_EQ(errorOf([&] { movie->jumpToFrame(3); }), "[jump] UNKNOWN opcode: 99");
    EXPECT_EQ(errorOf([&] { movie->gotoAndPlay(3); }), "[movie/seek] UNKNOWN opcode: 99");
    // A movie that fails in an update reports it and is not updated again, or twenty steps would
    // give more than one message.
    step(20);
    EXPECT_THAT(mEngine.errors().take(), ElementsAre("[movie/update] Code UNKNOWN opcode: 99"));
}

TEST_F(TimelineTest, LoopingAllocatesNothing) {
    // The fixture's sound hook formats strings into a list, which would allocate.
    assets().hooks.playSoundLong.clear();
    Records records;
    records.place(kImage, kDot, 0).label(kThree).show().place(kTimeline, kInner, 1).show();
    const auto movie = movieOf(records.replace(kImage, kBar, 0).show());
    int labels = 0;
    movie->onFrameLabel.set(mScope, [&](DisplayObject&, std::string_view) { ++labels; });
    // These steps let pools and buffers fill before the counting starts. With the 72 below they
    // make 1.7 seconds, or about 42 frames at 25 a second; at three frames a round that gives 14
    // labels.
    step(30);
    const AllocationCounter allocations;
    step(72);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GE(labels, 14);
}

TEST_F(TimelineTest, AChildPlacedEveryRoundSendsItsLabelsToTheGameWithoutAllocating) {
    constexpr int kCaller = 602;
    mFile.timeline(kCaller, "Caller", Records().raw({7}).show().label(kTwo).show().show(3));
    movieOf(Records().place(kTimeline, kCaller, 0).show(6).remove(0).show());
    int labels = 0;
    assets().hooks.onGlobalAnimLabel.set(mScope, [&](DisplayObject& sender, std::string_view label) {
        EXPECT_EQ(sender.name(), "Caller");
        EXPECT_EQ(label, "Two");
        ++labels;
    });
    // A round has seven frames, so the 72 counted steps, about 30 frames, place the caller anew
    // some four times; the check asks for three labels.
    step(30);
    const int before = labels;
    const AllocationCounter allocations;
    step(72);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GE(labels - before, 3);
}

TEST_F(TimelineTest, WhatAMovieShowsForTheFirstTimeAllocatesNothingOnceItsLevelIsMadeAhead) {
    assets().hooks.playSoundLong.clear();
    // Its second frame holds two inner movies, each with a bar inside, and a bar of its own.
    Records records;
    records.place(kImage, kDot, 0).show();
    records.place(kTimeline, kInner, 1).place(kTimeline, kInner, 2).place(kImage, kBar, 3).show();
    mFile.timeline(600, "Outer", records).timeline(602, "Other", Records().show(2));
    load();
    assets().registries().makeAhead();
    // The scheduler makes room for three movies, as a running scene has.
    for (int round = 0; round < 3; ++round)
        onStage(assets().getMovie("Other"));
    mEngine.stage().disposeChildren();
    step(1);
    const AllocationCounter allocations;
    const auto movie = assets().getMovie("Outer");
    movie->jumpToFrame(2);
    // The count is read before the checks, since these may allocate themselves.
    const std::int64_t counted = allocations.count();
    EXPECT_EQ(counted, 0);
    ASSERT_EQ(movie->numChildren(), 3);
    for (const int inner : {0, 1})
        EXPECT_EQ(movie->childAt(inner).cast<TimelineMovie>()->childAt(0)->numId(), kBar);
    EXPECT_EQ(movie->childAt(2)->numId(), kBar);
}

TEST_F(TimelineTest, WhatALabelsHandlerAllocatesIsToldApartFromTheFrames) {
    const auto movie = movieOf(Records().label(kOne).show().show(9));
    // The handler appends to a list and so allocates, which the total must show. The frames around
    // it allocate nothing, and the second count leaves the handler's share out.
    recordLabels(movie->onFrameLabel);
    const AllocationCounter allocations;
    step(5);
    const std::int64_t all = allocations.count();
    const std::int64_t outsideLabels = allocations.countOutsideLabels();
    EXPECT_THAT(mEvents, ElementsAre("One"));
    EXPECT_GT(all, 0);
    EXPECT_EQ(outsideLabels, 0);
}

} // namespace
} // namespace q3
