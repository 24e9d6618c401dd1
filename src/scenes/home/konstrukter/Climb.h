#pragma once

#include "scenes/kit/Feature.h"

namespace q3::konstrukter {

class Bottle;

/// The way from the walkway (chodnik) up the bracket fungi. Only those next to the gnome take touches, so he
/// goes step by step.
class Climb final : public Feature {
public:
    Climb(ScriptedScene& scene, const Bottle& bottle);

    /// Opens or closes the walkway by where the gnome has been placed.
    void resume();

private:
    void addSteps();
    void enableChodnik();
    void disableChodnik();
    void lookAtFungi();
};

} // namespace q3::konstrukter
