/*
 * Turns walk orders into play on the walk timeline, one stretch at a time. An order is filtered,
 * routed from the foothold where a new path may begin, and stored in the itinerary; then either
 * the first stretch starts at once, or the path waits for an arrival, a turn or the end of a jump
 * to take it up. Arrivals come in through `onWaypoint`, which prepares a turn or a ladder, begins
 * the next stretch, or ends the walk and runs a waiting action. Itinerary, timeline, poses and
 * state are shared through `GnomeParts`.
 */
#include "game/gnome/Walker.h"

#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/TouchFeedback.h"
#include "game/gnome/GnomeParts.h"
#include "game/gnome/Stretch.h"
#include "game/gui/Fletna.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace q3 {
namespace {

using enum WalkType;

constexpr double kMsBetweenOrders = 300;
constexpr double kLongestWalk = 200; ///< anything longer is run
// On a slope steeper than the first he hops upright, to the second.
constexpr double kSteepTilt = 0.2;
constexpr double kRestingTilt = 0.1;
constexpr double kRightingSeconds = 0.4;

} // namespace

// Forgetting the time of the last order lets the next one from the player through without the
// minimum interval.
void Walker::release() {
    onWPActionCallback.clear();
    dropActions();
    mLastSensorPressTime.reset();
}

// A negative id stands for waypoint 1, and an id without a label in this level changes nothing.
void Walker::moveToWaypoint(int toId, int continueTo, int initDirection) {
    WalkTimeline& timeline = mGnome.timeline;
    Itinerary& itinerary = mGnome.itinerary;
    if (toId < 0)
        toId = 1;
    const int frame = timeline.frameOfWaypoint(toId);
    if (frame == 0)
        return;

    states().skretFromId = states().skretToId = toId;
    const bool alreadyThere = timeline.waypointHere() == toId;
    // The leave has to be reported before the seek, which reports nothing itself and moves him off
    // the old label.
    if (!alreadyThere)
        timeline.leaveLabel(toId);
    timeline.seek(frame);
    // Emptied before the frame events below, so that the arrival does not carry on with the old
    // path.
    itinerary.path.clear();
    if (initDirection != 0)
        mGnome.figure.face(initDirection);
    timeline.updateFrame();
    // `updateFrame` keeps the rotation of a stopped gnome, so the tilt of the new frame is set
    // here, or 0 outside the track.
    mGnome.figure.setRotation(timeline.rotationAt(frame).value_or(0));
    autosaveOn(toId);
    timeline.processFrameEvents();
    // He was just setting off from here, so there has been no arrival to stop him.
    if (alreadyThere && itinerary.current == toId && timeline.playing())
        endWalk();

    if (continueTo == toId)
        return;
    if (const auto route = AStarLine::find(itinerary.graph, toId, continueTo)) {
        itinerary.current = toId;
        itinerary.path.assign(route->waypoints.begin(), route->waypoints.end());
        // During a turn the path is only stored, and nothing is started over the running
        // animation.
        if (mGnome.state.walkType != Turning)
            walkPath(*route);
    }
}

/// Only the enter callback that follows makes the new waypoint his, so until then the save would find him
/// where he was before: on the other bank of a cave, or on no waypoint at all.
void Walker::autosaveOn(int id) {
    Itinerary& itinerary = mGnome.itinerary;
    // The tuple holds copies and the `tie` below holds references, so the last line writes the
    // three ids back.
    const auto before = std::tuple(itinerary.current, itinerary.from, itinerary.to);
    itinerary.current = itinerary.from = itinerary.to = id;
    global().autosave(Autosave::Forced);
    std::tie(itinerary.current, itinerary.from, itinerary.to) = before;
}

// A forced order overrides everything but `NoAction`. `Walking` and `Crawling` are not among the
// busy types, so the player can redirect him in mid-stretch.
bool Walker::accepts(int id, Order order) const {
    const WalkType type = mGnome.state.walkType;
    if (type == NoAction)
        return false;
    if (order == Order::Forced)
        return true;
    const bool there = id == mGnome.itinerary.current && isOneOf(type, Idle, Playing, Listening);
    const bool busy = isOneOf(type, Turning, Climbing, Walking34, Jumping, Jumping34, Vertical, Stairs);
    return mGnome.state.enabled && mGnome.self.visible() && !there && !busy;
}

void Walker::order(int id, Order order) {
    const double now = engine().now();
    // Dropped orders do not extend the interval: with orders at 0, 200 and 400 ms, the second is
    // ignored and the third passes, being measured from 0. An order refused further down does
    // count, and so does a forced one.
    if (order == Order::Player && mLastSensorPressTime &&
        now - *mLastSensorPressTime < kMsBetweenOrders - kTimeTolerance * 1000)
        return;
    mLastSensorPressTime = now;

    Itinerary& itinerary = mGnome.itinerary;
    if (itinerary.current == kNoWaypoint)
        return mGnome.gestures.shrug();
    if (!accepts(id, order))
        return;
    mGnome.idler.resetGaze();
    // The order is used up by ending the listening; he does not set off for its waypoint.
    if (mGnome.state.walkType == Listening)
        return mGnome.flute.endListening();
    if (mGnome.self.waiting)
        return mGnome.gestures.shakeHead();

    mGnome.figure.stopEasing();
    // Actions belong to the order they came with, so a new one drops them. That is why
    // `walkToAndDo` adds its action after the order.
    dropActions();
    const auto route = AStarLine::find(itinerary.graph, nextFoothold(), id);
    if (!route)
        return mGnome.gestures.shrug();
    itinerary.path.assign(route->waypoints.begin(), route->waypoints.end());
    walkPath(*route);
    if (order == Order::Player)
        global().touchFeedback().displayTouchCursor();
}

void Walker::walkToAndDo(int wpId, std::string_view action) {
    if (isOneOf(mGnome.state.walkType, Climbing, Turning, NoAction, None, Walking34))
        return;
    // Needed although `order` drops them too, because `order` can return before it gets that far.
    dropActions();
    order(wpId, Order::Forced);
    addAction(wpId, action);
}

void Walker::stopWalk() {
    dropActions();
    mGnome.itinerary.path.clear();
    // `halt` instead of `stop`, so that a step whose leave callback led here does not go on
    // afterwards.
    mGnome.timeline.halt();
    mGnome.poses.settle();
}

// Starts the running pose without touching `state.speed` here; `turnBack` therefore looks at the
// pose as well as the speed.
void Walker::setForceRun(bool force) {
    GnomeState& state = mGnome.state;
    state.forceRun = force;
    if (force && mGnome.isWalking() && state.walkType == Walking && state.speed == Speed::Walk)
        mGnome.poses.start("BehA");
}

void Walker::setForceWalk(bool force) {
    GnomeState& state = mGnome.state;
    state.forceWalk = force;
    // The new speed must be in place before `changePace`, which reads it. Lifting the force leaves
    // the speed undecided until the next path.
    const Speed before = std::exchange(state.speed, force ? Speed::Walk : Speed::Undecided);
    if (force && mGnome.isWalking() && state.walkType == Walking && before == Speed::Run)
        changePace();
}

// The timeline already shows the label, while `onWaypoint` has not yet made that waypoint current.
bool Walker::arriving() const {
    const int here = mGnome.timeline.waypointHere();
    return here != kNoWaypoint && here != mGnome.itinerary.current;
}

// On the way from 3 to 4 a new path begins at 4, as it does inside the enter callback of 4;
// standing at 3, it begins at 3.
int Walker::nextFoothold() const {
    if (arriving())
        return mGnome.timeline.waypointHere();
    return mGnome.isWalking() ? ahead() : mGnome.itinerary.current;
}

// The itinerary keeps the stretch as it was begun, while the timeline's direction flips on turning
// back. On a stretch from 3 to 4 that was turned, the two disagree, so 3 is ahead and 4 behind.
int Walker::ahead() const {
    const Itinerary& itinerary = mGnome.itinerary;
    const bool turnedBack =
        itinerary.from != kNoWaypoint && itinerary.direction() != mGnome.timeline.direction();
    return turnedBack ? itinerary.from : itinerary.to;
}

int Walker::behind() const {
    return ahead() == mGnome.itinerary.to ? mGnome.itinerary.from : mGnome.itinerary.to;
}

void Walker::walkPath(const Route& route) {
    GnomeState& state = mGnome.state;
    // A forced walk wins over a forced run and over length. A route of exactly 200 is still
    // walked.
    const bool run = (state.forceRun || route.length > kLongestWalk) && !state.forceWalk;
    const Speed before = std::exchange(state.speed, run ? Speed::Run : Speed::Walk);
    if (const Ref<Scene> scene = global().currentScene(); scene && mGnome.self.isEnabledFocus)
        scene->focusOnPoint(mGnome.itinerary.position(route.waypoints.back()));

    // The arrival that follows an enter callback takes the path up itself. So does the one at the end of a
    // jump, or after a turn in mid-stretch.
    const int here = mGnome.timeline.waypointHere();
    const bool carried = arriving() || isOneOf(state.walkType, Jumping, Jumping34) ||
                         (state.walkType == Turning && here == kNoWaypoint);
    if (mGnome.isWalking()) {
        state.wantsToTurn = false;
        // Between 3 and 4, an order to 2 gives the route 4, 3, 2. Its second waypoint lies behind
        // him, so he turns at once instead of going to 4 first. Once the label ahead is reached,
        // there is nothing left to cut short.
        if (route.waypoints.size() > 1 && route.waypoints[1] == behind() && here != ahead() && !arriving())
            turnBack();
        else if (state.speed != before)
            changePace();
    } else if (state.walkType == Playing) {
        // The path stays stored while the playing is brought to its end.
        mGnome.poses.start("FletnaKonec");
    } else if (!carried) {
        nextStretch();
    }
}

void Walker::turnBack() {
    GnomeState& state = mGnome.state;
    WalkTimeline& timeline = mGnome.timeline;
    // The front is the waypoint ahead: the route 4, 3, 2 becomes 3, 2. On stairs and ladders he
    // still reaches 4, and the path then continues from there.
    mGnome.itinerary.path.pop_front();
    if (state.walkType == Crawling) {
        timeline.turnBack();
        mGnome.poses.start("PlazeniOtocka");
    } else if (state.walkType == Walking34) {
        timeline.turnBack();
        // The pose depends on the direction that `timeline.turnBack` has just reversed, so the
        // order of these two matters.
        mGnome.poses.start(timeline.direction() < 0 ? "SibrVpred" : "SibrVzad");
    } else if (state.walkType != Walking) {
        return; // stairs and ladders are finished first
    } else if (state.speed == Speed::Run || state.pose == "BehA" || state.pose == "BehStartA") {
        timeline.turnBack();
        mGnome.poses.start("BehOtocka");
    } else {
        // At a walk the turn is only requested; the next stretch or waypoint withdraws the
        // request.
        state.wantsToTurn = true;
    }
}

// Slowing down resets the timeline's rate for every walk type, while `kHurryFps` is set only off
// the sideways stretches.
void Walker::changePace() {
    const bool run = mGnome.state.speed == Speed::Run;
    if (!run)
        mGnome.timeline.setFps(static_cast<int>(mGnome.self.FPS_Walk));
    if (mGnome.state.walkType == Walking)
        mGnome.poses.start(run ? "BehA" : "ChuzeA");
    else if (run)
        mGnome.timeline.setFps(kHurryFps);
}

bool Walker::goPath() {
    return !mGnome.timeline.playing() && nextStretch();
}

void Walker::goOn() {
    if (!mGnome.timeline.playing() && !nextStretch())
        endWalk();
}

void Walker::resumeStretch() {
    // An order or a placement during the turn may have replaced the path that it was made for.
    const std::deque<int>& path = mGnome.itinerary.path;
    // A path that is empty or starts at the label he stands on has to be taken up afresh;
    // otherwise the interrupted stretch just plays on.
    if (path.empty() || path.front() == mGnome.timeline.waypointHere())
        goOn();
    else
        mGnome.timeline.play();
}

// False only when the itinerary has no further stretch. One that fails to begin clears the path
// and ends the walk here, and still gives true, so that `goOn` and `onWaypoint` do not end the
// walk a second time.
bool Walker::nextStretch() {
    if (!mGnome.itinerary.beginStretch())
        return false;
    mGnome.state.wantsToTurn = false;
    mGnome.idler.queue.clear();
    if (const Ref<Fletna> button = global().guiFletna())
        button->setGlow(false);
    if (!Stretch(mGnome).begin()) {
        mGnome.itinerary.path.clear();
        endWalk();
    }
    return true;
}

void Walker::onWaypoint(int id) {
    Itinerary& itinerary = mGnome.itinerary;
    // Current comes first, because the preparation, the next stretch and the actions below all
    // read it.
    itinerary.previous = std::exchange(itinerary.current, id);
    mGnome.state.wantsToTurn = false;
    if (prepareAtWaypoint())
        return mGnome.timeline.stop();
    if (nextStretch())
        return;
    endWalk();
    // `endWalk` may have started a turn or a hop instead of settling him. The action then stays in
    // the list for a later `processWPActions`.
    if (mGnome.state.walkType == Idle)
        processWPActions();
}

/// True when a turn, or getting onto or off a ladder, comes before anything else.
bool Walker::prepareAtWaypoint() {
    using namespace Directions;
    const Itinerary& itinerary = mGnome.itinerary;
    const WalkType type = mGnome.state.walkType;
    // Nothing lies beyond this waypoint, or a new path starts right here. Either way he gets off
    // the ladder before anything else.
    if (itinerary.path.empty() || itinerary.path.front() == itinerary.current) {
        if (type == Climbing)
            mGnome.poses.start("ClimbEnd");
        return type == Climbing;
    }

    const int next = itinerary.path.front();
    const Point offset = itinerary.position(next) - itinerary.position(itinerary.current);
    // An offset of 0 in x counts as left.
    const int side = offset.x > 0 ? DIRECTION_RIGHT : DIRECTION_LEFT;
    if (isOneOf(type, Stairs, Walking34) && side != mGnome.figure.facing()) {
        mGnome.timeline.setDirection(-mGnome.timeline.direction());
        const bool toViewer = offset.y > 0;
        if (!toViewer && type == Walking34)
            mGnome.figure.face(side);
        mGnome.poses.start(toViewer ? "OtocSibrVpred" : "OtocSibrVzad");
        return true;
    }
    if (type != Climbing && itinerary.arcType(itinerary.current, next) == Climbing) {
        mGnome.poses.start("ClimbStart");
        return true;
    }
    return false;
}

// Ends in one of three ways: upright from a steep slope, faced the right way without animation
// while hidden, or settled into a resting pose.
void Walker::endWalk() {
    GnomeState& state = mGnome.state;
    GnomeFigure& figure = mGnome.figure;
    const bool visible = mGnome.self.visible();
    mGnome.timeline.stop();

    if (std::abs(figure.rotation()) > kSteepTilt && state.standing && visible) {
        // The sign of the tilt is kept: -0.3 eases to -0.1 in 0.4 seconds, while 0.15 is not steep
        // enough to come here.
        figure.easeRotation(std::copysign(kRestingTilt, figure.rotation()), kRightingSeconds);
        if (mGnome.facesWrongSide()) {
            mGnome.poses.start("Otocka");
        } else if (state.walkType == Crawling) {
            mGnome.poses.settle();
        } else {
            mGnome.poses.start("Poskok");
            // As `Turning`, the hop makes `accepts` refuse the player's orders.
            state.walkType = Turning;
        }
    } else if (!visible && mGnome.facesWrongSide()) {
        figure.face(mGnome.self.requirePoseDirection);
        mGnome.timeline.updateFrame();
    } else {
        // The closing footstep is heard only after a real walk, not after a jump or when he was
        // idle already.
        if (!isOneOf(state.walkType, Idle, Jumping, Jumping34))
            GnomeSounds::playOnce(mGnome.self.sndKrok);
        mGnome.poses.settle();
    }
}

// Searching from the back finds the newest: with actions for waypoints 3, 5, 3 and him at 3, the
// last one runs and 3, 5 remain. Without a callback the actions stay in the list.
bool Walker::processWPActions() {
    const auto found =
        std::ranges::find(mActions.rbegin(), mActions.rend(), mGnome.itinerary.current, &Action::waypoint);
    if (!onWPActionCallback || found == mActions.rend())
        return false;
    const Action action = std::move(*found);
    // The base of the next reverse iterator points at the found element itself. It is erased
    // before the callback, which may add or drop actions.
    mActions.erase(std::next(found).base());
    onWPActionCallback(action.waypoint, action.name);
    return true;
}

} // namespace q3
