#pragma once

#include "scenes/kit/FluteSpot.h"

namespace q3::konstrukter {

/// The beetle (brouk) on the rock in the foreground (popredi), to which the gnome can listen.
class Beetle final : public Feature {
public:
    Beetle(ScriptedScene& scene, Container& layer);

    bool offerFlute(const Drop& drop);

private:
    void chirp();

    FluteSpot mSpot;
    int mNextChirp = 0;
};

} // namespace q3::konstrukter
