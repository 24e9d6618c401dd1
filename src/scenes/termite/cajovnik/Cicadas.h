#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/termite/cajovnik/SoundCikady.h"

#include <array>

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::cajovnik {

/// The three cicadas on the left: a tap sets one singing or silences it. Listening to them through the
/// flute brings out their hidden layers, and when all three have sung complete for long enough their finale
/// plays, to which they beat and the gnome dances.
class Cicadas final : public Feature {
public:
    Cicadas(ScriptedScene& scene, Container& stage);

    [[nodiscard]] bool finale() const { return mSound.finale(); }
    /// On the way out: the finale fades with the scene.
    void fadeOutFinale();
    [[nodiscard]] SoundCikady& sound() { return mSound; }

private:
    void answerTaps();
    void answerFlute();
    void answerFinale();
    void answerWay();
    void toggle(int cicada);
    [[nodiscard]] bool singing(int cicada) const;
    [[nodiscard]] bool anySinging() const;
    [[nodiscard]] bool offerFlute(const Drop& drop);
    void listenAt(int waypoint);
    void listened();
    /// Offers the flute spot, or ends a listening that has nothing left to hear.
    void cikadyListeningUpdate();
    void cutFinale();
    void stopSndCikady();
    void setClips(int frame);

    Container& mStage;
    std::array<Ref<TimelineMovie>, SoundCikady::kCicadas> mClips;
    SoundCikady mSound;
    TaskHandle mStopListening;
    TaskHandle mStop;
};

} // namespace q3::cajovnik
