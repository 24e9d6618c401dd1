/*
 * Checks how the camera fits a stage, bounds its pan and zoom, and follows scripts, fingers and
 * the wheel. Gestures and scripted shots set the focus values of the spring, whose position then
 * follows over the frames. The fixture wires touches to the gestures and updates the focus on each
 * frame, so a test queues input, steps and reads the spring. Pans in focusTo() are shares of the
 * bound, from -1 to 1, and a positive x shows the left side of the design area.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchRouter.h"
#include "game/core/camera/CameraGestures.h"
#include "support/EngineTest.h"

#include <cmath>

namespace q3 {

namespace {

using enum TouchPhase;

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        engine().stage().touched.connect(mScope,
                                         [this](TouchEvent& event) { mGestures.onTouch(event, *mScene); });
        engine().enterFrame.connect(mScope, [this](double) { mCamera.updateFocus(); });
    }

    // The height is fixed, as only movement along x matters to these tests.
    void touch(int id, TouchPhase phase, double x) { engine().touches().enqueue(id, phase, {x, 500}); }

    /// One finger through these places, a frame each, without lifting it.
    void dragThrough(std::initializer_list<double> places) {
        // The finger goes down at the first place and also reports a move there, so the first
        // frame has no movement.
        touch(1, Began, *places.begin());
        for (const double x : places) {
            touch(1, Moved, x);
            step();
        }
    }

    Ref<Quad> mScene = engine().stage().emplaceChild<Quad>(1920, 1080);
    // The gestures and the spring's reference both depend on the camera, which must be declared
    // before them.
    Camera mCamera{mScope, {1920, 1080}};
    CameraGestures mGestures{mCamera};
    CameraSpring& mSpring = mCamera.spring;
};

} // namespace

TEST_F(CameraTest, FitsEachKindOfScreen) {
    struct Case {
        Point stage;
        double scale;
        Point extension;
        double bound;
        double dragBound;
    };
    // The scale is the larger of width / 1920 and height / 1080, so the design area fills the
    // stage in both directions: 1024 x 768 takes 768 / 1080 = 0.711 and not 1024 / 1920 = 0.533.
    const Case cases[] = {
        {{1920, 1080}, 1, {0, 0}, 960, 1010},
        {{1280, 720}, 2.0 / 3, {-320, -180}, 640, 640 + 100.0 / 3},
        {{3840, 2160}, 2, {960, 540}, 960, 1010},
        {{1024, 768}, 768.0 / 1080, {-160, -155}, 720, 720},
        {{2560, 1600}, 1600.0 / 1080, {257, 83}, 864, 931.5},
        {{2048, 1536}, 1536.0 / 1080, {160, 228}, 720, 790.3125},
        {{3840, 1600}, 2, {960, 220}, 960, 1010},
        {{1440, 1080}, 1, {0, 0}, 720, 770},
        {{5120, 2160}, 5120.0 / 1920, {1600, 330}, 960, 997.5},
        {{4096, 2160}, 4096.0 / 1920, {1088, 475}, 960, 1006.875},
        {{2880, 1440}, 1.5, {480, 193}, 960, 1540 / 1.5},
        {{2224, 1668}, 1668.0 / 1080, {206, 292}, 720, 1212 / (1668.0 / 1080)},
        {{2732, 2048}, 2048.0 / 1080, {300, 484}, 720.3515625, 773.0859375},
        {{2960, 1440}, 2960.0 / 1920, {520, 187}, 960, 1580 / (2960.0 / 1920)},
        {{1218, 563}, 1218.0 / 1920, {-356, -176}, 609, 609 + 50 * (1218.0 / 1920)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage.x);
        const CameraFit fit(c.stage);
        EXPECT_NEAR(fit.minScale, c.scale, 1e-9);
        EXPECT_EQ(fit.zoomExtension, c.extension);
        EXPECT_NEAR(fit.focusXMax, c.bound, 1e-9);
        EXPECT_NEAR(fit.focusXMaxOver, c.dragBound, 1e-9);
    }
}

TEST_F(CameraTest, BoundsAndShotsFollowTheZoomOnALargeStage) {
    mCamera.resize({3840, 2160});
    mCamera.updateBounds();
    EXPECT_NEAR(mCamera.fit.focusXMax, 960, 1e-9);
    // A share of 1 lands on the bound, which the zoom of 0.5 has doubled from 960 to 1920.
    mCamera.focusTo({1, 0, 0.5}, Motion::AtOnce);
    mCamera.updateBounds();
    EXPECT_NEAR(mCamera.fit.focusXMax, 1920, 1e-9);
    EXPECT_NEAR(mSpring.positionX, 1920, 1e-9);

    mCamera.focusTo({-0.5, 0, 0.25});
    stepSeconds(2);
    // The aim is -0.5 * (960 + 240) = -600, by the zoom of the shot and not by the one the camera
    // had at its start.
    EXPECT_NEAR(mSpring.focusX, -0.5 * (960 + 960 * 0.25), 1e-9);
}

// Where the zoom extension would let the camera pan past the design area, the edge of the design area is
// the bound: on a stage smaller than it, the extension only shrinks the pan toward the full zoom. A scripted
// shot may zoom further, and still reaches the edge.
TEST_F(CameraTest, APanToTheCornerNeverShowsWhatLiesBeyondTheDesignArea) {
    struct Case {
        Point stage;
        bool reachesTheEdge;
    };
    const Case cases[] = {
        {{1920, 1080}, true}, {{1280, 720}, true},   {{1024, 768}, false},
        {{1440, 1080}, true}, {{2520, 1080}, false}, {{3840, 2160}, false},
    };
    for (const Case& c : cases) {
        for (const double zoom : {0.0, 0.05, 0.25, 0.5, 0.8}) {
            SCOPED_TRACE(testing::Message() << c.stage.x << "x" << c.stage.y << " at zoom " << zoom);
            // One camera serves all cases, so stage, shot and bounds are set anew each time,
            // without a blend that could carry over the previous case.
            mCamera.resize(c.stage);
            mCamera.focusTo({1, 1, zoom}, Motion::AtOnce);
            mCamera.updateBounds();
            Quad layer(1920, 1080);
            layer.setPivot(kGameCenter);
            mCamera.view().place(layer, {});
            const Point corner = layer.matrix().apply(Point{0, 0});
            // Half the stage in design units: 1280 x 720 at a scale of 2/3 gives 960 x 540. The
            // layer's corner may lie on the view's edge or outside it, but not inside.
            const Point halfView = Point{c.stage.x, c.stage.y} * (0.5 / mCamera.fit.minScale);
            EXPECT_LE(corner.x, -halfView.x + 1e-9);
            EXPECT_LE(corner.y, -halfView.y + 1e-9);
            if (c.reachesTheEdge && zoom > 0) {
                EXPECT_NEAR(corner.x, -halfView.x, 1e-9);
            }
        }
    }
}

// Where the bounds grow with the zoom, a shot that zooms in more slowly than its blend lasts still ends
// where it aimed, and not at the bound of the zoom that the camera had when the blend was over.
TEST_F(CameraTest, AShotThatZoomsInSlowlyStillReachesItsAim) {
    mCamera.resize({2520, 1080});
    // Shuts out only the player's zoom; the scripted one below must still arrive.
    mCamera.setZoomEnabled(false);
    mCamera.focusTo({0, 1, 0.5});
    stepSeconds(60);
    EXPECT_NEAR(mSpring.scalePercent, 0.5, 1e-3);
    // The scale is 2520 / 1920 = 1.3125, so the aim is 411.4 + 41.5 = 452.9.
    EXPECT_NEAR(mSpring.positionY, 540 / 1.3125 + 83 * 0.5, 1);
}

TEST_F(CameraTest, AReachBelowLetsThePanGoFartherDownOnly) {
    // Only where the bounds follow the zoom, as on this stage.
    mCamera.resize({2520, 1080});
    mCamera.reachBelow = 1.5;
    mCamera.focusTo({0, 1, 0.5}, Motion::AtOnce);
    mCamera.updateBounds();
    const double bound = mCamera.fit.focusYMax;
    // Upward the bound stays as it was, without the factor of 1.5.
    EXPECT_NEAR(mSpring.focusY, bound, 1e-9);

    // Far beyond any bound, so updateBounds() has to pull it back; a negative y is downward.
    mSpring.focusY = -10 * bound;
    mCamera.updateBounds();
    EXPECT_NEAR(mSpring.focusY, -1.5 * bound, 1e-9);
    mCamera.focusBottom(Motion::AtOnce);
    EXPECT_NEAR(mSpring.positionY, -1.5 * bound, 1e-9);
}

TEST_F(CameraTest, LayersAtFullPanShowTheEdgeOfTheDesignArea) {
    mCamera.focusTo({1, -1, 0.5}, Motion::AtOnce);
    Quad layer(1920, 1080);
    layer.setPivot(kGameCenter);
    mCamera.view().place(layer, {});
    // The lower left corner of the design area meets the lower left corner of the view.
    EXPECT_EQ(layer.matrix().apply(Point{0, 1080}), (Point{-960, 540}));
    mCamera.view().place(layer, {.zoom = 0.5});
    EXPECT_EQ(layer.position(), (Point{240, -135}));
}

TEST_F(CameraTest, TheSpringCoversNinePerCentAFrameOnceItsRampIsOver) {
    // Lets the ramp pass before the focus is moved, as the spring would cover less in a frame
    // until then.
    step(181);
    mSpring.focusX = 900;
    step(10);
    const double before = 900 - mSpring.positionX;
    step();
    // Compares the distance left before and after one frame: of 100 units, about 91 should remain.
    EXPECT_NEAR(1 - (900 - mSpring.positionX) / before, 0.09, 0.003);
}

TEST_F(CameraTest, ADragStartsBeyondFifteenAndEndsWithinTheBounds) {
    // Fifteen units are not yet a drag, so the focus stays at 0.
    dragThrough({100, 115});
    EXPECT_EQ(mSpring.focusX, 0);
    touch(1, Moved, 135);
    step();
    EXPECT_EQ(mSpring.focusX, 30);
    // While the finger is down the pan may pass 960 by 50 more; lifting it brings the focus back
    // to the bound.
    touch(1, Moved, 1900);
    stepSeconds(5);
    EXPECT_EQ(mSpring.focusX, 1010);
    touch(1, Ended, 1900);
    step();
    EXPECT_EQ(mSpring.focusX, 960);
    EXPECT_FALSE(mCamera.dragging());
}

// The fingers start 100 apart, and 50 more give a zoom of 0.4, or 0.008 a unit. At 400 apart the
// zoom stops at 0.5, and what exceeds it is forgotten: closing by 25 takes off 0.2 at once.
TEST_F(CameraTest, APinchZoomsUpToTheLimitAndBackAtOnce) {
    touch(1, Began, 500);
    touch(2, Began, 600);
    const auto spread = [&](double x) {
        touch(1, Moved, 500);
        touch(2, Moved, x);
        step();
        return mSpring.focusZoom;
    };
    EXPECT_EQ(spread(600), 0);
    EXPECT_NEAR(spread(650), 0.4, 1e-9);
    EXPECT_EQ(spread(900), 0.5);
    EXPECT_NEAR(spread(875), 0.3, 1e-9);
}

TEST_F(CameraTest, TheWheelZoomsOutTwiceAsFastAsIn) {
    for (int notch = 0; notch < 3; ++notch)
        mGestures.onMouseWheelEvent(3, mScene.get());
    mGestures.onMouseWheelEvent(-3, mScene.get());
    // Three steps in and one out leave one step in, 0.1, if a step out counts double.
    EXPECT_NEAR(mSpring.focusZoom, 0.1, 1e-9);
}

TEST_F(CameraTest, ADisabledZoomShutsOutThePlayerButNotTheScript) {
    mCamera.disableZoomImmediate();
    mGestures.onMouseWheelEvent(3, mScene.get());
    dragThrough({100, 200, 300});
    EXPECT_EQ(mSpring.focusX + mSpring.focusZoom, 0);
    mCamera.focusTo({0.5, 0, 0.2});
    stepSeconds(2);
    EXPECT_EQ(mSpring.focusX, 480);
}

TEST_F(CameraTest, AHoldShutsOutThePlayerButNotTheScriptUntilItsHandleOrItsOwnerEndsIt) {
    Scope owner(mScope);
    TaskHandle byHandle = mCamera.hold(mScope);
    mCamera.hold(owner);
    Scope closed;
    closed.close();
    // A hold by a closed scope must not count, or the camera would remain held at the end, with
    // nothing left to release it.
    mCamera.hold(closed);
    mGestures.onMouseWheelEvent(3, mScene.get());
    dragThrough({100, 200, 300});
    // Lifted while the hold lasts, so that no drag is waiting when it ends.
    touch(1, Ended, 300);
    EXPECT_EQ(mSpring.focusX + mSpring.focusZoom, 0);
    mCamera.focusTo({0.5, 0, 0.2});
    stepSeconds(2);
    EXPECT_EQ(mSpring.focusX, 480);

    owner.close();
    // Holds add up: the one with the handle outlasts the owner's.
    EXPECT_TRUE(mCamera.held());
    byHandle.cancel();
    EXPECT_FALSE(mCamera.held());
    mGestures.onMouseWheelEvent(3, mScene.get());
    EXPECT_GT(mSpring.focusZoom, 0.2);
}

TEST_F(CameraTest, ADragTakesOverFromAScriptedMove) {
    mCamera.focusTo({-1, 0, 0});
    step();
    dragThrough({100, 120, 700});
    const double dragged = mSpring.focusX;
    // Two seconds would be enough for the scripted move to pull the focus back to the left if the
    // drag had not ended it.
    stepSeconds(2);
    EXPECT_GT(dragged, 0);
    EXPECT_EQ(mSpring.focusX, dragged);
}

TEST_F(CameraTest, AResizeKeepsTheViewAndStaysFiniteOnAnyStage) {
    mCamera.focusTo({0.5, -1, 0.3}, Motion::AtOnce);
    mCamera.resize({1440, 1080});
    // The share of the bound is kept and not the distance: half of the new bound of 720 is 360.
    EXPECT_EQ(mSpring.positionX, 360);
    EXPECT_EQ(mSpring.positionY, -540);

    for (const Point stage : {Point{1, 1}, Point{1, 4000}, Point{4000, 1}, Point{16, 9}}) {
        mCamera.resize(stage);
        mCamera.updateBounds();
        mCamera.centerOn({300, 300});
        stepSeconds(30);
        // A position that is not a number fails this comparison too, so it covers divisions by
        // tiny sizes as well as runaway values.
        EXPECT_LT(std::abs(mSpring.positionX) + std::abs(mSpring.positionY), 1e4) << stage.x;
    }
}

} // namespace q3
