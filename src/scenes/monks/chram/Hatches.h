#pragma once

#include "scenes/kit/Feature.h"

namespace q3::chram {

class Props;

/// Hatch 1 between the corridor and the cellar, hatch 2 between the ground floor and the cellar, and the
/// sounds that their clips and the gnome's double ask for.
class Hatches final : public Feature {
public:
    Hatches(ScriptedScene& scene, Props& props);

    /// Out of hatch 1 for the first time: he waits for it to open.
    void openHatch1();
    /// Hatch 2 opens or closes when he passes it.
    void swingHatch2();

private:
    void climbOut();

    Props& mProps;
};

} // namespace q3::chram
