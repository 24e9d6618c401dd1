#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3::mesic {

class Souls;
class Vessel;

/// The spirit that thanks (dekuje) for the tune. Beside the vessel the gnome only plays the flute, never
/// listens first, and the spirit comes as often as he plays; among the souls it also comes with the landing,
/// and its going earns an achievement.
class ThankingSpirit final : public Feature {
public:
    ThankingSpirit(ScriptedScene& scene, Container& layer, Souls& souls, Vessel& vessel);

private:
    [[nodiscard]] FluteRow row() const;
    void summon();
    void fade();
    void gone();

    Ref<Container> mLayer;
    Souls& mSouls;
    Vessel& mVessel;
    /// The tune needs no hearing here.
    bool mAlwaysHeard = true;
    FluteSpot mSpot;
    SpiritTrail mAlone;
    Ref<SoundChannel> chFletna;
};

} // namespace q3::mesic
