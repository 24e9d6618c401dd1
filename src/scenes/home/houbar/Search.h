#pragma once

#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// Until the mushrooms have grown, the picker turns up here and there and searches (hleda) the leaves.
class Search final : public Feature {
public:
    Search(ScriptedScene& scene, Container& back, Container& middle);

    void resume();
    /// While the spirits are about he finishes the search in progress, and stays away.
    void suspend() { mIsHoubarEnabled = false; }
    void carryOn();
    /// The next search, or the gathering once there is something to gather.
    void step();

private:
    void schedule();

    Container& mBack;
    Container& mMiddle;
    bool mIsHoubarEnabled = true;
    int mLastHledalNum = 0;    ///< the number of the last search
    TaskHandle mTimeoutHoubar; ///< until the next one
};

} // namespace q3::houbar
