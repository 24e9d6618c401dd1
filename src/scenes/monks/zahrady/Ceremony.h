#pragma once

#include "scenes/kit/Feature.h"

#include <optional>

namespace q3::zahrady {

class Depths;
class Garden;
class Vessel;

/// The finale in the gardens: after the dragon's fall the vessel lands, the monks lift it and lay their ring
/// on it while the gnome and the mouse dance to the ring music, and the scene fades to the temple.
class Ceremony final : public Feature {
public:
    Ceremony(ScriptedScene& scene, Depths& depths, Vessel& vessel, Garden& garden);

    /// The lake's dragon has fallen: the finale comes through here.
    static void afterTheDragonFall();
    /// Whether this visit is the ceremony, whatever the way in: so a save in the middle replays it.
    [[nodiscard]] static bool due();
    /// The ring is laid and the roof still waits: a game saved as the gardens faded to the temple.
    [[nodiscard]] static bool ringLaidBeforeTheRoof();
    /// Goes on to the temple as the ceremony would have, with nothing left to touch.
    static void goOnToTheTemple();
    /// When the ring music starts, in ms: on the next beat of the music now playing, a little early.
    [[nodiscard]] static double ringMusicDelayMs(std::optional<double> musicPositionMs);

    /// The vessel lands with the gnome, and only the chimes answer touches.
    void start();

private:
    void startRingMusic();
    void layTheRing();
    void toTheTemple();

    Depths& mDepths;
    Vessel& mVessel;
    Garden& mGarden;
    TaskHandle mTimer;
};

} // namespace q3::zahrady
