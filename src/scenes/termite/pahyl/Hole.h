#pragma once

#include "scenes/kit/FluteSpot.h"

namespace q3::pahyl {

/// The hole (dira) in the ground by the meadow path. With the flute the gnome hears the bumblebee trapped
/// below, or, once it is free, the empty burrow. Nothing is summoned here.
class Hole final : public Feature {
public:
    Hole(ScriptedScene& scene, Container& layer);

    /// Shut while the flute is used at the stump, and open again.
    void close() { mSpot.close(); }
    void enable() const;

private:
    void offer(int facing);
    void withdraw();
    [[nodiscard]] bool takeFlute() const;
    void aimCamera();

    FluteSpot mSpot;
};

} // namespace q3::pahyl
