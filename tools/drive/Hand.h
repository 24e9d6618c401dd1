#pragma once

#include "engine/core/Geometry.h"
#include "platform/WindowEvent.h"

#include <vector>

namespace q3 {

class HeadlessGame;

/// A player's input at points of the stage. Every action lets the frames pass that it takes, at least one.
class Hand {
public:
    explicit Hand(HeadlessGame& game) : mGame(game) {}

    // The mouse, unless a finger (from 1) is named.
    void press(Point point, int pointer = kMousePointer);
    /// The mouse hovers when it is not pressed.
    void move(Point point, int pointer = kMousePointer);
    void release(Point point, int pointer = kMousePointer);
    /// Moves through the points at an even pace for each leg, without pressing or releasing.
    void glide(const std::vector<Point>& path, double seconds = 0.3, int pointer = kMousePointer);
    /// From one point to the other in so many frames, at least one, moving once in each.
    void glide(Point from, Point to, int frames, int pointer = kMousePointer);

    void tap(Point point);
    /// Presses at the first point, glides and releases at the last.
    void drag(const std::vector<Point>& path, double seconds = 0.3);
    /// Two fingers, level with `centre`, go from one distance apart to another.
    void pinch(Point centre, double fromDistance, double toDistance, double seconds = 0.3);
    /// Three lines are one notch; positive zooms in.
    void wheel(int lines);
    void key(Key key);

private:
    void post(PointerAction action, Point point, int pointer);

    HeadlessGame& mGame;
};

/// The whole frames nearest to that time.
[[nodiscard]] int framesIn(double seconds);

/// Points along a circle, for dragging a dial. Angles are in radians, clockwise from the right.
[[nodiscard]] std::vector<Point> arc(Point centre, double radius, double fromAngle, double toAngle);

} // namespace q3
