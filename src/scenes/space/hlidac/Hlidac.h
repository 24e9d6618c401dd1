#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The seed moon, so small that the gnome can walk round it. A monk, its guard (hlidac), sits on a chest
/// and tells his story; for the seed he steps aside.
class Hlidac final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addWayRound();
    void walkOffEdge(const Shot& otherSide, int edge, int inward);
};

} // namespace q3
