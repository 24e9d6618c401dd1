#pragma once

#include "scenes/kit/Feature.h"

namespace q3::konstrukter {

/// The beetle (brouk) on the rock in the foreground (popredi), to which the gnome can listen.
class Beetle final : public Feature {
public:
    Beetle(ScriptedScene& scene, Container& layer);

    bool offerFlute(const Drop& drop);

private:
    void open();
    void close();
    void listen(int waypoint);
    void chirp();

    Container& mLayer;
    int mNextChirp = 0;
};

} // namespace q3::konstrukter
