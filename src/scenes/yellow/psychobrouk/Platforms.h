#pragma once

#include "scenes/kit/Feature.h"

namespace q3::psychobrouk {

/// The hotspots of the floor and of the three platforms: only those of the part where the gnome is are on.
class Platforms final : public Feature {
public:
    explicit Platforms(ScriptedScene& scene);

    void enableFloor();
    /// In normal mode a playing music comes back to full level as he leaves the floor.
    void disableFloor();
    void enableChimney();
    /// He lets the chimney go, and the mushroom's spirit is no longer offered.
    void disableChimney();
    void enableAntennae();
    void disableAntennae();
    void enableCord();
    void disableCord();

    [[nodiscard]] static bool onFloor();
};

} // namespace q3::psychobrouk
