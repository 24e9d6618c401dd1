#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/FluteSpot.h"

namespace q3::houbar {

/// The place above waypoint 10 where the flute calls the mushroom spirits. Listening to them for the first
/// time ends in playing along, which calls them as well.
class SpiritSpot final : public Feature {
public:
    SpiritSpot(ScriptedScene& scene, Container& layer);

    /// Whether the spirit (duch) may be called; not during the first growth of a visit.
    bool isDuchPossible = true;

    /// If the gnome stands there, it takes the flute again.
    static void offerAgain();
    /// The marker alone, if he is there.
    void markIfReached();
    /// After the spirits have gone.
    void reopen();

private:
    void onApproach();
    bool take(const Drop& drop) const;
    void summon();

    FluteSpot mSpot;
};

} // namespace q3::houbar
