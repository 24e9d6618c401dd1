#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {

class SoundChannel;

namespace sopouchy {

/// Beside the totem, at its foot or left of it, the gnome can listen to the totem's tune. It records
/// nothing: the tune is only heard.
class TotemTune final : public Feature {
public:
    explicit TotemTune(ScriptedScene& scene);

    /// The flute let go at the totem: at once where he stands at one of its two spots (true), else after a
    /// run to the nearer one (false).
    bool listen();

private:
    void start(int waypoint);

    Ref<SoundChannel> chFletna;
};

} // namespace sopouchy
} // namespace q3
