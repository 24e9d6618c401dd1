#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/termite/skluzavka/Layout.h"

namespace q3::skluzavka {

/// The plug (spunt) of mushroom between the lower tunnels and the upper ones. A clip chain opens it; until
/// then only the walk hotspots of the half he is in are on.
class Plug final : public Feature {
public:
    Plug(ScriptedScene& scene, Clips& clips);

    /// Shows the plug open, or shuts off the half of the tunnels that he is not in.
    void showAtEntry();

private:
    Clips& mClips;
};

} // namespace q3::skluzavka
