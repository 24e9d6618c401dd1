#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// Shows how a head is pulled, again and again, until the player has done it once.
class PullingHint final : public Feature {
public:
    PullingHint(ScriptedScene& scene, Container& layer);

    void showAfter(double seconds);
    /// One that is being shown plays to its end.
    void cancel() { mDelay.cancel(); }

private:
    void show();

    Container& mLayer;
    Ref<ClipSlot> mHint = make<ClipSlot>(Placement{.at = {800, 320}, .alpha = 0.7});
    TaskHandle mDelay;
};

} // namespace q3::houbar
