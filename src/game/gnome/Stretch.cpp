/*
 * Decides how the gnome sets off from the itinerary's `from` to its `to`. `begin` checks posture,
 * then ladder, then frames, then animation, and any of these but the frame check may answer
 * `Later`. In that case a preparatory animation is running, the timeline is halted and the
 * destination is back at the head of the path. The stretch is then tried afresh, so several
 * preparations can follow one another, each attempt dealing with one.
 */
#include "game/gnome/Stretch.h"

#include "engine/core/Log.h"
#include "game/gnome/GnomeParts.h"

#include <cmath>

namespace q3 {
namespace {

using enum WalkType;
using namespace Directions;

// In radians; a smaller difference in tilt is not worth easing.
constexpr double kNegligibleTilt = 0.02;
constexpr double kTiltSeconds = 0.1;

} // namespace

// Reads the itinerary, so `from` and `to` must be set beforehand. `mBefore` keeps the old walk
// type, which `begin` overwrites. A smaller y is higher up.
Stretch::Stretch(GnomeParts& gnome)
    : mGnome(gnome), mType(gnome.itinerary.arcType(gnome.itinerary.from, gnome.itinerary.to)),
      mBefore(gnome.state.walkType), mUpward(gnome.itinerary.position(gnome.itinerary.to).y <
                                             gnome.itinerary.position(gnome.itinerary.from).y) {}

// `Later` counts as success too: true means that he is either on his way or preparing.
bool Stretch::begin() {
    if (takePosture() == Start::Later || crossLadderEnd() == Start::Later)
        return true;

    const Itinerary& itinerary = mGnome.itinerary;
    WalkTimeline& timeline = mGnome.timeline;
    // The direction comes first, because stretches to the right and to the left have separate
    // label tables.
    timeline.setDirection(itinerary.direction());
    mStartFrame = timeline.startOfStretch(itinerary.from, itinerary.to, timeline.direction());
    if (mStartFrame == 0) {
        log("INVISIBLE ANIMATION P{}P{}", itinerary.from, itinerary.to);
        return false;
    }
    if (animate() == Start::Later)
        return true;

    // Playing comes before drawing, since `updateFrame` applies the path's tilt only while the
    // timeline plays. If he is already on the start frame, the seek is skipped and the clock keeps
    // its fraction of a frame.
    if (!timeline.playing())
        timeline.play();
    if (timeline.frame() != mStartFrame) {
        timeline.seek(mStartFrame);
        timeline.updateFrame();
    }
    mGnome.state.walkType = mType;
    return true;
}

// `mustCrawl` turns plain walking into crawling. It also keeps him down on other arcs, such as
// stairs, but a `Jumping` arc makes him get up regardless.
Stretch::Start Stretch::takePosture() {
    const bool mustCrawl = mGnome.self.mustCrawl;
    if (mustCrawl && mType == Walking)
        mType = Crawling;
    const bool getsUp = mType == Jumping || (!mustCrawl && mType != Crawling);
    return !mGnome.state.standing && getsUp ? prepare("PlazeniNahoru") : Start::Now;
}

// He mounts facing left. Facing right takes two attempts: "Otocka" first, then "ClimbStart" once
// he faces left.
Stretch::Start Stretch::crossLadderEnd() {
    if (mType == Climbing && isOneOf(mBefore, Idle, Walking))
        return prepare(mGnome.figure.facing() == DIRECTION_LEFT ? "ClimbStart" : "Otocka");
    return mType != Climbing && mBefore == Climbing ? prepare("ClimbEnd") : Start::Now;
}

Stretch::Start Stretch::animate() {
    if (isOneOf(mType, Jumping, Jumping34, Stairs, Climbing, Crawling))
        mGnome.sounds.stopBreath();
    if (isOneOf(mType, Vertical, Climbing))
        mGnome.figure.face(DIRECTION_LEFT);

    switch (mType) {
    case Walking: return mGnome.state.speed == Speed::Walk || mGnome.state.forceWalk ? walk() : run();
    case Walking34: return walkObliquely();
    case Crawling: return crawl();
    case Jumping:
    case Jumping34: return afterTurning("Skok");
    case Stairs: return afterTurning(mUpward ? "SchodU" : "SchodD");
    case Vertical: return play(mUpward ? "DozaduA" : "DopreduA");
    case Climbing: return play(mUpward ? "ClimbUpStart" : "ClimbDownStart");
    // Other types start no animation; the timeline moves him in his present pose.
    default: return Start::Now;
    }
}

// From rest or a jump he needs a starting animation, from another gait just the cycle. If he was
// walking already, the current animation goes on unless he must turn.
Stretch::Start Stretch::walk() {
    const std::string& pose = mGnome.state.pose;
    if (isOneOf(mBefore, Idle, Jumping, Jumping34)) {
        if (mGnome.facesBackward())
            return turnIntoStretch("OtockaChuze1");
        return pose == "ChuzeStart2" ? Start::Now : play("StartChuzeA");
    }
    if (mBefore != Walking) {
        mGnome.faceForward();
        mGnome.sounds.stopSteps();
        return play("ChuzeA");
    }
    // "OtockaChuze1" is itself the turn, so a figure still facing backwards in that pose must not
    // start it again.
    const bool turns = mGnome.facesBackward() && pose != "OtockaChuze1";
    return turns ? turnAtWaypoint("OtockaChuze1", "OtockaChuze2") : Start::Now;
}

// Follows the pattern of `walk`. A run also has type `Walking`, so `mBefore` does not tell the two
// apart.
Stretch::Start Stretch::run() {
    const std::string& pose = mGnome.state.pose;
    if (isOneOf(mBefore, Idle, Jumping, Jumping34)) {
        if (mGnome.facesBackward())
            return turnIntoStretch("BehOtocka");
        return pose == "BehStartA" ? Start::Now : play("BehStartA");
    }
    if (mBefore != Walking) {
        mGnome.faceForward();
        mGnome.sounds.restartSteps(mGnome.self.sndBeh);
        return play("BehA");
    }
    if (!mGnome.facesBackward() || pose == "BehOtocka")
        return Start::Now;
    mGnome.sounds.stopSteps();
    return turnAtWaypoint("BehOtocka", "BehOtocka2");
}

Stretch::Start Stretch::walkObliquely() {
    const Itinerary& itinerary = mGnome.itinerary;
    const bool rightward = mGnome.timeline.direction() > 0;
    const bool level = itinerary.position(itinerary.to).y == itinerary.position(itinerary.from).y;
    // On level ground the direction decides: leftward counts as away, rightward as towards the
    // viewer.
    const bool away = level ? !rightward : mUpward;
    const std::string_view cycle = away ? "SibrVzad" : "SibrVpred";

    // A vertical stretch has left him facing left, so only the way to the right needs its facing
    // set here.
    if (mBefore == Vertical && rightward) {
        mGnome.figure.face(away ? DIRECTION_LEFT : DIRECTION_RIGHT);
        return play(cycle);
    }
    if (mBefore != Vertical && mGnome.facesBackward()) {
        // Facing from which the turn starts: right for away to the right or forward to the left,
        // left for the other two.
        mGnome.figure.face(away == rightward ? DIRECTION_RIGHT : DIRECTION_LEFT);
        return prepare(away ? "OtocSibrVzad" : "OtocSibrVpred");
    }
    return mGnome.state.pose == cycle ? Start::Now : play(cycle);
}

// Upright and facing backwards, he needs up to two preparations: he turns on his feet, then gets
// down.
Stretch::Start Stretch::crawl() {
    if (mGnome.state.standing) {
        if (mGnome.facesBackward())
            return prepare("Otocka");
        mGnome.state.standing = false;
        return prepare("PlazeniDolu");
    }
    if (mGnome.facesBackward())
        return turnOnFirstFrame("PlazeniOtocka");
    mGnome.poses.start("Plazeni");
    // `begin` does not draw if he is already on the start frame, so the new animation is placed
    // here.
    mGnome.timeline.updateFrame();
    return Start::Now;
}

Stretch::Start Stretch::afterTurning(std::string_view id) {
    return mGnome.facesBackward() ? prepare("Otocka") : play(id);
}

Stretch::Start Stretch::play(std::string_view id) {
    mGnome.poses.start(id);
    return Start::Now;
}

// Puts `to` back on the path so that the next attempt finds it. The check for a playing timeline
// has to precede `halt`.
Stretch::Start Stretch::prepare(std::string_view id) {
    WalkTimeline& timeline = mGnome.timeline;
    // An order has caught him on a stretch that he cannot turn back on: he starts over from its waypoint.
    if (timeline.playing() && timeline.waypointHere() == kNoWaypoint) {
        timeline.seek(timeline.frameOfWaypoint(mGnome.itinerary.from));
        timeline.updateFrame();
    }
    mGnome.poses.start(id);
    mGnome.itinerary.path.push_front(mGnome.itinerary.to);
    timeline.halt();
    return Start::Later;
}

/// For a turn at whose end the timeline simply plays on.
Stretch::Start Stretch::turnOnFirstFrame(std::string_view id) {
    const Start start = prepare(id);
    // After `prepare`, which may itself have moved the timeline to the waypoint. `mStartFrame` is
    // set by then, as only `animate` leads here.
    mGnome.timeline.seek(mStartFrame);
    return start;
}

Stretch::Start Stretch::turnIntoStretch(std::string_view id) {
    const Start start = turnOnFirstFrame(id);
    // Looks one frame into the stretch for the tilt to come. A halted timeline does not rotate the
    // sprite, so a change from 0 to 0.05 is eased during the turn, while one to 0.01 is left.
    const std::optional<double> tilt = mGnome.timeline.rotationAt(mStartFrame + 1);
    if (tilt && std::abs(*tilt - mGnome.figure.rotation()) > kNegligibleTilt)
        mGnome.figure.easeRotation(*tilt, kTiltSeconds);
    return start;
}

Stretch::Start Stretch::turnAtWaypoint(std::string_view straightBack, std::string_view elsewhere) {
    Itinerary& itinerary = mGnome.itinerary;
    if (itinerary.to == itinerary.previous)
        return turnOnFirstFrame(straightBack);
    const Start start = prepare(elsewhere);
    // The current waypoint goes in front of the destination: from 4 to 6 with 7 left, the path
    // becomes 4 6 7.
    itinerary.path.push_front(itinerary.from);
    return start;
}

} // namespace q3
