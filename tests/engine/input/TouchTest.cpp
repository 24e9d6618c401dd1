/*
 * Queues touches in the router, steps a frame and compares a string of what the listeners heard. A
 * touch goes to the object it hits and bubbles up to the layer, and each listener on the way adds
 * its letter and one sign per touch of its own. The strings therefore show order, repetition and
 * silence at once. Nothing arrives before deliver() steps the engine.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchRouter.h"
#include "support/EngineTest.h"

namespace q3 {

namespace {

using enum TouchPhase;

/// A layer with two transparent squares, "a" at 0 and "b" at 100. Each listener writes down its name and
/// the phases of its own touches.
class Touches : public EngineTest {
protected:
    Touches() {
        mB->setX(100);
        mA->setAlpha(0);
        watch(*mA, 'a');
        watch(*mB, 'b');
        watch(*mLayer, 'L');
    }

    void watch(DisplayObject& object, char name) {
        object.touched.connect(mScope, [this, name](TouchEvent& event) {
            mSeen += name;
            for (const Touch& touch : event.touches())
                if (touch.isTouching(event.currentTarget()))
                    mSeen += touch.cancelled ? '!' : "~v>.^"[static_cast<int>(touch.phase)];
        });
    }

    std::string deliver() {
        step();
        return std::exchange(mSeen, {});
    }

    TouchRouter& mRouter = engine().touches();
    Ref<Container> mLayer = engine().stage().emplaceChild<Container>();
    Ref<Quad> mA = mLayer->emplaceChild<Quad>(100, 100);
    Ref<Quad> mB = mLayer->emplaceChild<Quad>(100, 100);
    std::string mSeen;
};

} // namespace

TEST_F(Touches, SeveralFingersMakeOneEventThatNoObjectSeesTwice) {
    mRouter.enqueue(1, Began, {50, 50});
    mRouter.enqueue(2, Began, {150, 50});
    // The layer hears of both fingers while a's touch bubbles, so it is skipped when b's does.
    EXPECT_EQ(deliver(), "avLvvbv");
    mRouter.enqueue(2, Moved, {10, 50});
    mRouter.enqueue(2, Ended, {10, 50});
    // The move and the end come as two events. Finger 2 stays with b although it is now over a,
    // and the resting finger 1 appears at the layer as a dot without waking a.
    EXPECT_EQ(deliver(), "b>L.>b^L.^");
}

TEST_F(Touches, MovesWithinAFrameComeOneByOneFromWhereTheLastLeftOff) {
    std::vector<std::pair<Point, Point>> steps;
    mA->touched.connect(mScope, [&](TouchEvent& event) {
        const Touch& touch = *event.findById(1);
        steps.emplace_back(touch.previousPosition, touch.position);
    });
    mRouter.enqueue(1, Began, {10, 10});
    mRouter.enqueue(1, Moved, {20, 10});
    mRouter.enqueue(1, Moved, {20, 30});
    deliver();
    mRouter.enqueue(1, Ended, {25, 30});
    deliver();
    const std::vector<std::pair<Point, Point>> expected{
        {{10, 10}, {10, 10}}, {{10, 10}, {20, 10}}, {{20, 10}, {20, 30}}, {{20, 30}, {25, 30}}};
    EXPECT_EQ(steps, expected);
}

TEST_F(Touches, ATouchKeepsItsTargetWhenThatIsDisabledOrMovedAndEndsWhenFocusIsLost) {
    mRouter.enqueue(1, Began, {50, 50});
    deliver();
    mA->setTouchable(false);
    engine().stage().emplaceChild<Container>()->addChild(mA);
    mRouter.enqueue(1, Moved, {150, 50});
    EXPECT_EQ(deliver(), "a>L>") << "it bubbles as it began";
    mA->removeFromParent();
    mRouter.cancelAll();
    // The touch is already over, so this end must add nothing to the cancellation.
    mRouter.enqueue(1, Ended, {50, 50});
    EXPECT_EQ(deliver(), "a!L!");
}

TEST_F(Touches, AListenerCanStopTheBubbling) {
    mA->touched.connect(mScope, [](TouchEvent& event) { event.stopPropagation(); });
    mRouter.enqueue(1, Began, {50, 50});
    EXPECT_EQ(deliver(), "av");
}

TEST_F(Touches, TheMouseHoversAndTellsWhatItLeaves) {
    mRouter.enqueue(TouchRouter::kMouseId, Hover, {50, 50});
    EXPECT_EQ(deliver(), "a~L~");
    mRouter.enqueue(TouchRouter::kMouseId, Hover, {150, 50});
    // The bare "a" tells that the mouse has left it. The layer is still under the mouse, so it
    // keeps its sign.
    EXPECT_EQ(deliver(), "aL~b~");
}

TEST_F(Touches, ARestingMouseLetsGoOfWhatLeavesTheStage) {
    mRouter.enqueue(TouchRouter::kMouseId, Hover, {50, 50});
    deliver();
    mA->removeFromParent();
    deliver();
    // The reference left is the fixture's own. The router has to let go in a frame without any
    // mouse event.
    EXPECT_EQ(mA->refCount(), 1);
    mRouter.enqueue(TouchRouter::kMouseId, Hover, {500, 50});
    EXPECT_EQ(deliver(), "L");
}

TEST_F(Touches, HiddenUntouchableAndClippedObjectsAreNotHit) {
    Stage& stage = engine().stage();
    mB->setX(0);
    // The child added later lies on top. Once it is hidden, mA is hit even though its alpha is 0,
    // and what misses the layer falls through to the stage.
    EXPECT_EQ(stage.hitTest({50, 50}), mB.get());
    mB->setVisible(false);
    EXPECT_EQ(stage.hitTest({50, 50}), mA.get());
    mLayer->setClipRect(Rect{0, 0, 40, 40});
    EXPECT_EQ(stage.hitTest({50, 50}), &stage);
    mLayer->setTouchable(false);
    EXPECT_EQ(stage.hitTest({10, 10}), &stage);
}

} // namespace q3
