#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/FluteSpot.h"

namespace q3::domek {

/// The woodpecker (datel) in the trees, on which the gnome learns to listen with his flute.
class Woodpecker final : public Feature {
public:
    Woodpecker(ScriptedScene& scene, Container& meadow);

    /// The gnome has come within earshot.
    void approach();
    void openSpot() { mSpot.open(); }
    /// Exchanges its knocks as the ear hears them for those through the flute, and back.
    static void swapDatelSounds();

private:
    static void hearThroughFlute(bool hearing);
    bool takeFlute(const Drop& drop);

    FluteSpot mSpot;
};

} // namespace q3::domek
