#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class Image;
class TimelineMovie;
} // namespace q3

namespace q3::certi {

class Devils;

/// The cauldron (kotel) and the iron ball (koule) in it. The devils' finale hauls the ball out, with the
/// mandrake inside when the gnome threw it into the cauldron beforehand; he can then push the ball out of
/// the cave, down the passage to the crater's lava.
class Cauldron final : public Feature {
public:
    Cauldron(ScriptedScene& scene, Devils& devils);

    // Layer 4, in the drawing order: the ball, the cauldron's back, the cauldron.
    void placeBall(Container& layer);
    void placeBack(Container& layer);
    void placeCauldron(Container& layer);

    /// The cauldron stands at rest, nothing being hauled out of it.
    [[nodiscard]] bool resting() const;
    /// After a load made while he pushed the ball, he pushes again.
    void resumePush();
    /// Leaving while the finale plays counts as if it had hauled the ball out.
    void secureBall() const;

private:
    void finaleBegins();
    void haulOut();
    void hauled();
    void finaleUsedUp();
    bool offerMandrake(const Drop& drop);
    void throwMandrake();
    void puff();
    void push();
    void rollAway();
    void showMud(Container& mud) const;

    Devils& mDevils;
    Ref<Container> mLayer;
    Ref<TimelineMovie> mBall;
    Ref<Image> mBack;
    Ref<TimelineMovie> mCauldron;
    Ref<TimelineMovie> mPushingGnome;
    Ref<TimelineMovie> mRollingBall;
    /// The finale that is playing may haul the ball out.
    bool bMoznyKotel = false;
};

} // namespace q3::certi
