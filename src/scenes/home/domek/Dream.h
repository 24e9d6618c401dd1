#pragma once

#include "assets/animation/ClipAnim.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

class House;

/// The bubble over the sleeping gnome. He has another dream (sen) once his vessel wears the monks' ring.
class Dream final : public Feature {
public:
    Dream(ScriptedScene& scene, House& house, Container& meadow);

    /// The dream has played to its end.
    Callback<> onEnded;

    /// He has lain down: the dream comes at once, or when enough time has passed since the last.
    void fallAsleep();
    /// He gets up. A second dream that is well under way plays its ending; any other fades.
    void interrupt();
    /// Since he last fell asleep.
    [[nodiscard]] bool wasDreamt() const { return mDreamt; }

private:
    void startDream();
    void makeBubble();
    void onSenComplete();
    void fadeAway();
    void removeBubble();

    Container& mMeadow;
    /// Kept from one dream to the next, unless it fades.
    Ref<ClipAnim> mBubble;
    TaskHandle mDelayDream;
    double mTimeOfLastDreamStart = -100000;
    bool mDreamt = false;
};

} // namespace q3::domek
