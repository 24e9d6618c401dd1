#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace q3 {

class DisplayObject;
class Player;

/// One finger pressed on a target and moved in the units of the target's parent, as that stood at the
/// press: so "up by 200" is up by 200 of the parent's units, however the parent is scaled, turned or moved
/// meanwhile.
class Finger {
public:
    static constexpr int kMoveFrames = 18;

    explicit Finger(Player& player) : mPlayer(player) {}

    /// Where a touch lands on the target: at those fractions of its bounds, or as central as can be.
    void press(const DisplayObject& target, std::optional<Point> fraction);
    /// By that much, at an even pace over so many frames.
    void move(Point by, int frames = kMoveFrames);
    /// To that point of the parent's space.
    void moveTo(Point to, int frames = kMoveFrames);
    void release();

    [[nodiscard]] bool held() const { return mHold.has_value(); }
    /// Fails while the finger is held, for steps that touch of their own.
    void requireFree() const;

private:
    struct Hold {
        /// From the parent's space, as it stood at the press, to the stage.
        Matrix toStage;
        /// In the parent's space.
        Point at;
    };

    [[nodiscard]] const Hold& hold() const;

    Player& mPlayer;
    std::optional<Hold> mHold;
};

} // namespace q3
