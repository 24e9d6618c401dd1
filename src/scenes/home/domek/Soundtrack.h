#pragma once

#include "scenes/kit/SoundGroup.h"

namespace q3::domek {

/// The atmospheres of meadow and house, the music with its pauses, and how loud the animals are heard.
class Soundtrack final : public Feature {
public:
    static constexpr std::string_view kMeadowLoop = "Domek/01DomekAtmosferaLouky";
    /// The music is this loud while the gnome is in the house.
    static constexpr double kIndoorMusic = 0.4;

    explicit Soundtrack(ScriptedScene& scene);

    /// Takes the music up where the last visit left it. The gnome must have been placed.
    void startMusic();
    void setCreatureVolumes(double woodpecker, double rabbits);

    void goIndoors(double seconds);
    void goOutdoors(double seconds);
    /// The music at full volume, with the meadow under it.
    void restoreMeadow(double seconds);
    /// Both atmospheres die away.
    void leave();
    /// The same for the way to the inventor, on which the house's music ends too.
    void leaveForCave();

private:
    [[nodiscard]] bool outdoors() const;
    void fillPause();

    SoundGroup mWoodpecker;
    SoundGroup mRabbits;
};

} // namespace q3::domek
