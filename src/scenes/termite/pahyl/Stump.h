#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::pahyl {

class Hole;

/// The stump (pahyl) and its spirit. The gnome learns the spirit's tune at the stump and plays it back, and
/// the spirit rises and waits until it is touched. In the ending it comes back by itself, once, and its going
/// is an achievement.
class Stump final : public Feature {
public:
    Stump(ScriptedScene& scene, Container& layer, Hole& hole);

private:
    void followGnome();
    void answerSpirit();
    enum class Facing { Free, Stump };
    void approach(Facing facing);
    void withdraw();
    [[nodiscard]] bool takeFlute() const;
    /// What the flute's use here adds: the camera, the meadow's loop and the hole.
    void useFlute();

    void summon();
    void comeBack();
    void wait(TimelineMovie& clip);
    void playLoop();
    void sendAway();
    /// A walk order while the spirit waits: it freezes and fades away.
    void dismiss();
    void stopLoop();
    /// The spirit's glow fades. In the ending, a spirit that was sent away rather than dismissed grants the
    /// achievement as it goes.
    Tween& fade(bool granting);
    void end();

    Container& mLayer;
    Hole& mHole;
    FluteSpot mSpot;
    SpiritTrail mSpirit;
    /// The spirit's clip while it waits for a touch.
    Ref<TimelineMovie> mWaiting;
    /// Its loop while it waits, then its sound as it goes.
    Ref<SoundChannel> mLoop;
    /// The variant of the next loop; the two alternate.
    int mLoopVariant = 1;
    bool mReturnSpirit = false;
    TaskHandle mFade;
};

} // namespace q3::pahyl
