/*
 * Turns movements given in the units of the target's parent into stage points for the player's
 * hand. `press` stores the parent's matrix and the finger's place in its space; the moves and
 * `release` work from that stored hold and fail without one.
 */
#include "drive/Finger.h"

#include "drive/Player.h"
#include "engine/display/Container.h"

namespace q3 {

void Finger::press(const DisplayObject& target, std::optional<Point> fraction) {
    requireFree();
    const Point point = fraction ? mPlayer.reach(target, *fraction) : mPlayer.reach(target);
    // Taken before the press, which lets a frame pass in which the parent may move. A target
    // without a parent uses stage units.
    const Matrix toStage = target.parent() ? target.parent()->matrixTo(nullptr) : Matrix{};
    if (!toStage.invertible())
        fail("The parent of \"{}\" is shrunk to nothing", target.name());
    mPlayer.hand().press(point);
    mHold = Hold{toStage, toStage.inverted().apply(point)};
}

void Finger::move(Point by, int frames) {
    moveTo(hold().at + by, frames);
}

void Finger::moveTo(Point to, int frames) {
    const Hold& held = hold();
    mPlayer.hand().glide(held.toStage.apply(held.at), held.toStage.apply(to), frames);
    // Updated after the glide, which still needs the old place as its start.
    mHold->at = to;
}

void Finger::release() {
    const Hold& held = hold();
    mPlayer.hand().release(held.toStage.apply(held.at));
    mHold.reset();
}

void Finger::requireFree() const {
    if (held())
        fail("A finger is held; release it first");
}

const Finger::Hold& Finger::hold() const {
    if (!mHold)
        fail("No finger is held; press one first");
    return *mHold;
}

} // namespace q3
