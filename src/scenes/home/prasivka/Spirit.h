#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3::prasivka {

/// The spirit (duch) in the puffball. Until the vessel is assembled the gnome can learn its tune at the top
/// of the hill, and summon it as often as he likes.
class Spirit final : public Feature {
public:
    Spirit(ScriptedScene& scene, Container& layer);

    /// Offers the spot if he stands on one of the four waypoints around the puffball.
    void openIfGnomeIsNear();

private:
    void followGnome();
    void open();
    [[nodiscard]] bool takeFlute(const Drop& drop) const;

    void appear();
    void vanish();

    Container& mLayer;
    FluteSpot mSpot;
    SpiritTrail mTrail;
};

} // namespace q3::prasivka
