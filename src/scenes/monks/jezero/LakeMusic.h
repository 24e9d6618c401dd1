#pragma once

#include "scenes/kit/Feature.h"

namespace q3::jezero {

/// The lake's music: it joins the planet's music where that plays, gives way to the climb's and the
/// descent's, and after each music a minute of silence (a few seconds after the descent's) brings back its
/// own.
class LakeMusic final : public Feature {
public:
    explicit LakeMusic(ScriptedScene& scene);

    /// On the way in: takes over from the gardens' music or goes on with it.
    void begin();
    /// On the way up, unless the finale plays.
    void climb();
    /// On the way down from the temple, unless the finale plays.
    void descend();

private:
    void ended(std::string_view name);
    void due();
};

} // namespace q3::jezero
