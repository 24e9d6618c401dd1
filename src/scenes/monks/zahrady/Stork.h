#pragma once

#include "scenes/kit/Feature.h"

namespace q3::zahrady {

class Depths;
class MarabuPath;

/// The stork's ways in the gardens: where it stops, looks about and turns, and how it answers taps, at most
/// three times in ten seconds.
class Stork final : public Feature {
public:
    Stork(ScriptedScene& scene, Depths& depths);
    ~Stork() override;

private:
    void tapped();
    /// Answers a pending tap instead of the label: true when it did.
    bool reactsToTap();
    void onStep(int stopPose);
    void walkOnOrStay();

    Depths& mDepths;
    Ref<MarabuPath> mStork;
    bool mTapped = false;
    int mRecentReactions = 0;
};

} // namespace q3::zahrady
