#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"

#include <array>

namespace q3::totemy {

/// The spirits (duchove) of the three totems. Below each totem the gnome listens to its spirit's tune and
/// plays it back, and the spirit rises at the totem, as high as the totem stands. The totems' heads show
/// whether each stands at its right height.
class TotemSpirits final : public Feature {
public:
    TotemSpirits(ScriptedScene& scene, Container& layer);
    ~TotemSpirits() override;

    /// The three ripples below the totems, or their fading.
    void addKruhy();
    void removeKruhy();

private:
    void addHeads();
    void addWalkLabels();
    void addCalls();
    bool takeFlute(const Drop& drop);
    /// The spot whose stand is this waypoint, or none.
    [[nodiscard]] FluteSpot* spotAt(int waypoint);
    void summon(int totem);
    void spiritGone(int totem);
    void playCall(std::string_view sound);

    Container& mLayer;
    std::array<FluteSpot, 3> mSpots;
    SpiritTrail mSpirit;
    /// The last listening or summoning sound.
    Ref<SoundChannel> mCall;
};

} // namespace q3::totemy
