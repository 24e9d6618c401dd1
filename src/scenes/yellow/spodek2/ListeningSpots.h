#pragma once

#include "scenes/kit/FluteSpot.h"

namespace q3::spodek2 {

class SteamLeaks;

/// The two places on the platform where the gnome listens with the flute: at the left end, and at the top of
/// the ladder, where what he hears tells whether the tub is fed. No spirit comes to either.
class ListeningSpots final : public Feature {
public:
    ListeningSpots(ScriptedScene& scene, Container& layer, SteamLeaks& leaks);
    ~ListeningSpots() override;

    /// The right spot's ripple goes with the elbow at the tub, and comes back with it.
    void withdrawRight();
    void offerRight();

private:
    bool take(const Drop& drop) const;
    void hush();
    void unhush() const;

    SteamLeaks& mLeaks;
    FluteSpot mLeft;
    FluteSpot mRight;
    Ref<SoundChannel> mSound;
};

} // namespace q3::spodek2
