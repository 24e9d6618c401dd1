#pragma once

#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// A gnome who flies off with the knife calls at the glade first, and the picker takes it from the vessel.
class VesselVisit final : public Feature {
public:
    VesselVisit(ScriptedScene& scene, Container& layer);

    /// On entering; the vessel comes once the scene has faded in.
    void begin();

private:
    void arrive();
    void addExhaust(DisplayObject& source);

    Container& mLayer;
};

} // namespace q3::houbar
