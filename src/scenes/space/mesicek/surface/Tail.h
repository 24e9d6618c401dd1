#pragma once

#include "engine/time/Motion.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::mesicek {

/// The moon's tail (ocas), which points up or down. The gnome can walk out on it and then swings along.
class Tail final : public Feature {
public:
    explicit Tail(ScriptedScene& scene);

    [[nodiscard]] const Ref<ClipSlot>& slot() const { return mSlot; }
    void swing();
    /// The key has been turned: the tail bends the other way, and the picture then returns to the burrow.
    void bend();
    /// Of the two walk hotspots at its tip, the one where the tip is now.
    static void enableTip();

private:
    void carryGnome(Motion cameraMotion);

    Ref<ClipSlot> mSlot;
    Ref<Container> mFoothold;
};

} // namespace q3::mesicek
