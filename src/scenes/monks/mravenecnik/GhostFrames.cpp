/*
 * Maps the frame number of a ghost's clip to the next one for whatever happens to the ghost:
 * starting, spinning fast, stopping, being tapped, closing or leaving. The functions keep no
 * state; GhostWheel passes in the current frames and jumps the clips to the results. The same
 * numbers decide the wheel's speed limit, its resting angle and whether it is solved.
 */
#include "scenes/monks/mravenecnik/GhostFrames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q3::mravenecnik::ghost {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr double kQuarter = kPi / 2;
constexpr double kAcceleration = 2.25;

bool isAny(int frame, std::initializer_list<int> frames) {
    return std::ranges::find(frames, frame) != frames.end();
}

/// A rest frame and the two frames of moving from it, clockwise and anticlockwise.
struct Moving {
    int rest;
    int clockwise;
    int anticlockwise;
};

// Rows are states A, B, C and D in that order, and segmentEnd indexes them so. In the last two
// rows the higher number is the clockwise movement.
constexpr Moving kStarts[] = {{4, 6, 7}, {12, 14, 15}, {20, 23, 22}, {28, 31, 30}};

} // namespace

// Frames 7, 15, 23 and 31 pass through unchanged: they play on, and at their end segmentEnd adds 2
// for a wheel at rest, so 7 reaches the stop at 9.
int toRest(int frame) {
    switch (frame) {
    case 6: return 4;
    case 14: return 12;
    case 22: return 20;
    case 30: return 28;
    case 8: return 9;
    case 16: return 17;
    case 24: return 25;
    case 32: return 33;
    default: return frame;
    }
}

int start(int frame, bool clockwise) {
    for (const Moving& row : kStarts)
        if (row.rest == frame)
            return clockwise ? row.clockwise : row.anticlockwise;
    return frame;
}

// Moving with the spin keeps the state, moving against it changes it: 6 gives 10, which ends in
// state A again, while 7 gives 11, which ends in D.
int fastSpin(int frame) {
    switch (frame) {
    case 6:
    case 9: return 10;
    case 7:
    case 8: return 11;
    case 14:
    case 17: return 18;
    case 15:
    case 16: return 19;
    case 22:
    case 25: return 26;
    case 23:
    case 24: return 27;
    case 30:
    case 33: return 34;
    case 31:
    case 32: return 35;
    default: return frame;
    }
}

SegmentEnd segmentEnd(int frame, bool atRest, bool clockwise) {
    const auto goTo = [&](const Moving& row) {
        return SegmentEnd{SegmentEnd::Kind::GoesTo,
                          atRest ? row.rest : (clockwise ? row.clockwise : row.anticlockwise)};
    };
    if (isAny(frame, {1, 9, 10, 21, 35}))
        return goTo(kStarts[0]);
    if (isAny(frame, {17, 18, 27, 29}))
        return goTo(kStarts[1]);
    if (isAny(frame, {5, 19, 25, 26}))
        return goTo(kStarts[2]);
    if (isAny(frame, {11, 13, 33, 34}))
        return goTo(kStarts[3]);
    if (isAny(frame, {7, 15, 23, 31}))
        return {SegmentEnd::Kind::GoesTo, frame + (atRest ? 2 : 1)};
    if (isAny(frame, {2, 3}))
        return {SegmentEnd::Kind::Leaves};
    return {};
}

std::optional<int> tapped(int frame) {
    if (std::ranges::find(kRestFrames, frame) == kRestFrames.end())
        return std::nullopt;
    return frame + 1;
}

bool facesSpin(int frame, bool clockwise) {
    if (clockwise)
        return (frame < 20 && frame != 5 && frame != 13) || frame == 21 || frame == 29;
    return (frame > 19 && frame != 21 && frame != 29) || frame == 5 || frame == 13;
}

// Three or four facing ghosts get the limit of 0.2 at which GhostWheel starts a fast spin; with
// fewer the wheel stays at 0.05 or below. For four the acceleration is 0.006 * 2.25 = 0.0135.
Move moveFor(int facing) {
    static constexpr Move kMoves[] = {
        {0.04, 0.0002, "Mravenecnik/DChLp5"}, {0.04, 0.0003, "Mravenecnik/DChLp4"},
        {0.05, 0.0005, "Mravenecnik/DChLp3"}, {0.2, 0.003, "Mravenecnik/DChLp2"},
        {0.2, 0.006, "Mravenecnik/DChLp1"},
    };
    Move move = kMoves[std::clamp(facing, 0, 4)];
    move.acceleration *= kAcceleration;
    return move;
}

bool inFastSpin(int frame) {
    return isAny(frame, {10, 11, 18, 19, 26, 27, 34, 35});
}

bool solved(const std::array<int, 4>& frames) {
    return std::ranges::all_of(frames, [](int frame) { return frame > 27; }) ||
           std::ranges::all_of(frames, [](int frame) {
               return isAny(frame, {12, 14, 18});
           });
}

double restingAngle(double angle, bool moving, bool clockwise, const std::array<int, 4>& frames) {
    if (!moving)
        return angle;
    const auto any = [&](std::initializer_list<int> wanted) {
        return std::ranges::any_of(frames, [&](int frame) { return isAny(frame, wanted); });
    };
    if (clockwise) {
        // From 2.0 the next quarter is ceil(1.27) = 2, so the target is π, or 2π with the extra
        // half turn.
        const double target = std::ceil(angle / kQuarter) * kQuarter;
        return any({10, 11, 18, 19}) ? target + kPi : target;
    }
    // The quarter below: 2.0 gives π/2. An exact quarter goes a whole step back, so π gives π/2
    // too. The half turn can make the target negative.
    const double target = angle <= 0 ? 0 : (std::ceil(angle / kQuarter) - 1) * kQuarter;
    return any({26, 27, 34, 35}) ? target - kPi : target;
}

int closing(int frame) {
    if (frame <= 19)
        return frame;
    // 21 and 29 are the turning frames that end in states A and B.
    return frame < 28 ? 21 : 29;
}

int leaving(int frame) {
    return frame < 12 ? 2 : 3;
}

double normalised(double angle) {
    while (angle < 0)
        angle += kTurn;
    return std::fmod(angle, kTurn);
}

} // namespace q3::mravenecnik::ghost
