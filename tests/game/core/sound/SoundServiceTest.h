#pragma once

#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "state/States.h"
#include "support/TestSounds.h"

namespace q3 {

/// Steady sounds, so that the level at the mixer's output shows which play and how loud.
class SoundServiceTest : public ListeningTest {
protected:
    void addSound(std::string_view name, float level, double seconds = 10) {
        mAssets.registries().sounds.define(std::string(name), ++mLastId, steadySound(level, seconds));
    }

    /// The level once `seconds` have passed.
    float levelAfter(double seconds) {
        stepSeconds(seconds);
        return level();
    }

    Assets mAssets;
    States mStates;
    int mLastId = 0;
};

} // namespace q3
