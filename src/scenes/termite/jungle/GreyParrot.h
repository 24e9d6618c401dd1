#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"
#include "scenes/termite/jungle/RepeatGame.h"

namespace q3 {
class Container;
class TimelineMovie;
} // namespace q3

namespace q3::jungle {

/// The grey parrot on the right, which imitates the animals' sounds for the player to repeat in order.
class GreyParrot final : public Feature {
public:
    GreyParrot(ScriptedScene& scene, Container& near);
    ~GreyParrot() override;

    /// The animals' sounds count for the game.
    [[nodiscard]] bool free() const { return !mGame.busy(); }
    /// An animal has made its sound.
    void heard(int sound);

private:
    void idleEnded();
    void tapped();
    void boredIn(double seconds);
    void loudIfBored(std::string_view family, int variants) const;
    void show(int frame);

    Ref<TimelineMovie> mClip;
    Ref<TimelineMovie> mWoodpecker;
    RepeatGame mGame;
    TaskHandle mBoredom;
    /// It may idle loudly.
    bool mBored = false;
};

} // namespace q3::jungle
