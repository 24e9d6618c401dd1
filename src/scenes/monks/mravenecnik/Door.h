#pragma once

#include "scenes/kit/FluteSpot.h"

namespace q3::mravenecnik {

class GhostWheel;

/// The door (dvere) on the ledge into the temple's corridor, and the flute spot before it, where the gnome
/// hears the corridor's ghost and plays its tune back to call up the ghost wheel.
class Door final : public Feature {
public:
    Door(ScriptedScene& scene, Container& layer, GhostWheel& wheel);
    ~Door() override;

    /// The door swings open, once the wheel is solved.
    void open() const;
    /// Found open, coming from the temple.
    void showOpen() const;
    /// Leaving the spot, into the corridor or along the ledge.
    void leaveSpot();

private:
    void begin();
    void approach();
    [[nodiscard]] static FluteRow row();

    GhostWheel& mWheel;
    FluteSpot mSpot;
    Ref<TimelineMovie> mClip;
};

} // namespace q3::mravenecnik
