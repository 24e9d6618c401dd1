#pragma once

#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// On his stump the picker cleans (cisti) one mushroom after another. Between two he may deal with the cards.
class Cleaning final : public Feature {
public:
    explicit Cleaning(ScriptedScene& scene);

    void takeNextMushroom();
    /// Ends (ukonci) the cleaning: he puts the mushroom away at once, if he has one in hand.
    void ukonciCisteni();

private:
    void putAway(int cleaning);
    void onHandsFree();

    int mCisti = 0;           ///< the number of the cleaning clip; 0 between two
    bool mMuzeVracet = false; ///< a cleaning may be cut short
    bool mUkazKarty = false;  ///< he shows the cards next
};

} // namespace q3::houbar
