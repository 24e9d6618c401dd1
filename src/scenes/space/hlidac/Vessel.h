#pragma once

#include "scenes/space/MoonVessel.h"

namespace q3::hlidac {

class Monk;

/// The vessel, whose coming and going the monk watches.
class Vessel final : public MoonVessel {
public:
    Vessel(ScriptedScene& scene, Container& layer, Monk& monk);

private:
    void land() override;
    void resumeAboard() override;
    void resumeOnFoot() override;
    void walkToVessel() override;
    void stepOut() override;
    void startUp() override;
    void flyOff() override;

    Monk& mMonk;
};

} // namespace q3::hlidac
