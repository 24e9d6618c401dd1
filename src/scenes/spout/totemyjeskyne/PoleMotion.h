#pragma once

#include "scenes/spout/totemyjeskyne/PoleRow.h"

#include <cstdint>

namespace q3::totemyjeskyne {

/// What the jaw is doing to a held pole.
enum class Pulling : std::int8_t {
    AtTop = -2,
    Up = -1,
    Relaxed = 0,
    Down = 1,
    AtBottom = 2,
};

/// What happened to a pole in one frame, for its sounds.
struct PoleStep {
    bool startedUp = false;
    bool startedDown = false;
    bool hitBottom = false;
    bool hitTop = false;
    bool notchDown = false;
    bool notchUp = false;
    /// How far it went this frame, from -1 (up) to 1 (down).
    double moved = 0;
};

/// The jaw of a pole: a spring from -1 (pushed up) to 1 (pulled down) that follows its target.
class JawSpring {
public:
    void step(double seconds);

    double target = 0;
    double position = 0;
    double velocity = 0;
};

/// A held pole sliding along its shaft while its jaw is stretched: it gathers speed, is held inside its stops
/// and clicks from notch to notch, one a frame at most.
class PoleMotion {
public:
    PoleMotion(const PoleRow& row, int notch);

    /// One frame of a held pole, with the jaw where it is now and the drag target.
    PoleStep step(double seconds, double jaw, double dragTarget);
    /// A touch has taken it: it starts slowly.
    void grab();
    /// It stands again; its notch stays.
    void relax() { mTotemDirection = Pulling::Relaxed; }
    /// Put where a settle tween has brought it.
    void setY(double y) { mY = y; }

    [[nodiscard]] double y() const { return mY; }
    [[nodiscard]] double x() const { return mRow->xAt(mY); }
    [[nodiscard]] int notch() const { return mTotemState; }
    [[nodiscard]] Pulling pulling() const { return mTotemDirection; }

private:
    void takeDirection(double jaw, PoleStep& step);
    void rampIn(double rampStep);
    void slideDown(double y0, PoleStep& step);
    void slideUp(double y0, PoleStep& step);

    const PoleRow* mRow;
    double mY;
    /// Design units a frame.
    double mTotemVY = 0;
    /// The ramp-in factor, from 0 to 1, and its step a frame.
    double mTotemACStart = 0;
    double mTotemACIncrement = 0;
    /// The notch.
    int mTotemState;
    Pulling mTotemDirection = Pulling::Relaxed;
};

} // namespace q3::totemyjeskyne
