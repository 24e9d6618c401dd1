#pragma once

#include "scenes/kit/Feature.h"

namespace q3::nadoba {

/// How fast the scene's sounds fade as the gnome leaves it.
struct FadeOuts {
    double musicLayers;
    double atmosphere;
    double steam;
};

/// The atmosphere, the music that lowers it while it plays, and the sounds' share of every departure.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    static void playMusic(std::string_view name);
    /// Fades the shards' music layers, the atmosphere and the steam out, and ends the steam's volume work.
    void fadeOut(const FadeOuts& fadeOuts);
};

} // namespace q3::nadoba
