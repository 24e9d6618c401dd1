/*
 * Turns gestures into window events and steps the game after posting them, so that each stage of a
 * gesture gets a frame of its own. Longer gestures are built from `press`, `move` and `release`; a
 * pinch posts for two pointers at once.
 */
#include "drive/Hand.h"

#include "drive/HeadlessGame.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace q3 {

void Hand::press(Point point, int pointer) {
    // The mouse arrives at the point before it is pressed there, within the same frame. A finger
    // has no such hover.
    if (pointer == kMousePointer)
        post(PointerAction::Move, point, pointer);
    post(PointerAction::Press, point, pointer);
    mGame.step();
}

void Hand::move(Point point, int pointer) {
    post(PointerAction::Move, point, pointer);
    mGame.step();
}

void Hand::release(Point point, int pointer) {
    post(PointerAction::Release, point, pointer);
    mGame.step();
}

// Divides the time equally among the legs, however long they are: 0.3 seconds over three points
// gives each leg 0.15. A path of one point or none does nothing.
void Hand::glide(const std::vector<Point>& path, double seconds, int pointer) {
    for (std::size_t leg = 1; leg < path.size(); ++leg)
        glide(path[leg - 1], path[leg], framesIn(seconds / static_cast<double>(path.size() - 1)), pointer);
}

void Hand::glide(Point from, Point to, int frames, int pointer) {
    frames = std::max(1, frames);
    // Counts from 1, as the pointer is taken to be at `from` already. Four frames from 0 to 100
    // visit 25, 50, 75 and 100, so the last move lands on `to`.
    for (int frame = 1; frame <= frames; ++frame)
        move(from + (to - from) * (1.0 * frame / frames), pointer);
}

void Hand::tap(Point point) {
    press(point);
    release(point);
}

void Hand::drag(const std::vector<Point>& path, double seconds) {
    // An empty path throws here, before anything is pressed.
    press(path.at(0));
    glide(path, seconds);
    release(path.back());
}

void Hand::pinch(Point centre, double fromDistance, double toDistance, double seconds) {
    // Posts for both fingers before the step, so that the game gets the two changes in one frame.
    const auto both = [&](PointerAction action, double distance) {
        post(action, centre - Point{distance / 2, 0}, 1);
        post(action, centre + Point{distance / 2, 0}, 2);
        mGame.step();
    };
    both(PointerAction::Press, fromDistance);
    const int frames = std::max(2, framesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame)
        both(PointerAction::Move, std::lerp(fromDistance, toDistance, 1.0 * frame / frames));
    both(PointerAction::Release, toDistance);
}

void Hand::wheel(int lines) {
    mGame.window().post(WheelEvent{lines});
    mGame.step();
}

void Hand::key(Key key) {
    mGame.window().post(KeyEvent{key});
    mGame.step();
}

void Hand::post(PointerAction action, Point point, int pointer) {
    mGame.window().post(PointerEvent{action, point.x, point.y, pointer});
}

// A very short time rounds to 0 frames; `glide` and `pinch` raise that to their own minimum.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

std::vector<Point> arc(Point centre, double radius, double fromAngle, double toAngle) {
    constexpr double kLongestLeg = 0.1;
    // Rounds down and adds one, so no leg spans more than 0.1 radians: an arc of 0.25 has 3 legs
    // and 4 points. Equal angles still give one leg, with both points in the same place.
    const int legs = 1 + static_cast<int>(std::abs(toAngle - fromAngle) / kLongestLeg);
    std::vector<Point> points;
    for (int i = 0; i <= legs; ++i) {
        const double angle = std::lerp(fromAngle, toAngle, 1.0 * i / legs);
        points.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

} // namespace q3
