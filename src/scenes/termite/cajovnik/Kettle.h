#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3 {
class SoundChannel;
} // namespace q3

namespace q3::cajovnik {

/// The mandragora cooked into tea: the gnome hands it to the tea maker from the seat, listens at the
/// boiling kettle with the flute and plays its tune back; the kettle's spirit rises and bursts, and the tea
/// maker hands the mandragora back with a cup.
class Kettle final : public Feature {
public:
    Kettle(ScriptedScene& scene, Container& stage);

    /// He is to doze off at the end of his loops while the gnome uses the flute at the kettle.
    [[nodiscard]] bool mustSleep() const { return mMustSleep; }
    [[nodiscard]] bool spiritShown() const { return mSpirit.shown(); }
    /// At the end of one of the tea maker's loops: the hand-over that the gnome asked for, if he did. False
    /// leaves the tea maker to choose his next state.
    [[nodiscard]] bool handOverAtLoopEnd();
    /// On reaching the seat: true when he came to listen at the kettle, which he then does.
    [[nodiscard]] bool listenOnArrival();
    /// On standing up from the seat: the same.
    [[nodiscard]] bool listenAfterStanding();

private:
    void answerDrops();
    void answerCooking();
    void answerFlute();
    void answerSpirit();
    [[nodiscard]] bool offerMandragora(const Drop& drop);
    void handOverNow(const Drop& drop);
    [[nodiscard]] bool offerFlute(const Drop& drop);
    void listen();
    void summon();
    void spiritGone();
    void listenedWithoutPlaying();

    Container& mStage;
    SpiritTrail mSpirit;
    Ref<SoundChannel> mTune;
    /// The gnome wants to hand the mandragora over at the tea maker's next loop end.
    bool mWantsToGive = false;
    /// He is on his way to listen at the kettle.
    bool mListenWanted = false;
    bool mMustSleep = false;
};

} // namespace q3::cajovnik
