#pragma once

#include "scenes/kit/Feature.h"

namespace q3::psychobrouk {

/// The hotspots of the floor (spodek) and of the three platforms (plosina) by the chimney (kominek), the
/// antennae (tykadla) and the pull cord (tahlo): only those of the part where the gnome is are on.
class Platforms final : public Feature {
public:
    explicit Platforms(ScriptedScene& scene);

    void enableSpodek();
    /// In normal mode a playing music comes back to full level as he leaves the floor.
    void disableSpodek();
    void enablePlosinaKominek();
    /// He lets the chimney go, and the mushroom's spirit is no longer offered.
    void disablePlosinaKominek();
    void enablePlosinaTykadla();
    void disablePlosinaTykadla();
    void enablePlosinaTahlo();
    void disablePlosinaTahlo();

    [[nodiscard]] static bool onFloor();
};

} // namespace q3::psychobrouk
