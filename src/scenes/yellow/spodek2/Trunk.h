#pragma once

#include "scenes/kit/Feature.h"

namespace q3::spodek2 {

class SteamLeaks;

/// The trunk-shaped valve pipe (chobot) above monkey 2's tub, turned down or up by dragging it. Down, it lets
/// the tub's steam out into the cave while the elbow feeds the tub, and it opens the vessel's pipe for the
/// elbow; up, the steam goes up to the vessel.
class Trunk final : public Feature {
public:
    Trunk(ScriptedScene& scene, SteamLeaks& leaks);
    ~Trunk() override;

    /// The valve, for the middle layer, with its hotspot still to come.
    [[nodiscard]] Container& valve() const { return *mValve; }
    /// A touch that began on it is under way.
    [[nodiscard]] bool held() const { return mHeld; }
    /// Open to a touch only on the platform, and not while the elbow sits on the vessel's pipe.
    static void offer(bool onPlatform);

private:
    void turn(const Touch& touch);

    SteamLeaks& mLeaks;
    Ref<Container> mValve;
    TaskHandle mSteamStop;
    bool mHeld = false;
    bool mTurning = false;
};

} // namespace q3::spodek2
