#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::zelvak {

/// The hole (dira) under the turtle, into the liana cave and back out of it.
class Hole final : public Feature {
public:
    explicit Hole(ScriptedScene& scene);

    /// He comes out of the hole: the turtle has backed off.
    void climbOut();

private:
    void climbIn();
    void leave();
    void outside();
    /// Just below the gnome, in his layer.
    void showClimb(std::string_view clip, const Placement& placement);

    /// Shows him on his way in or out.
    Ref<ClipSlot> mClimb = make<ClipSlot>();
};

} // namespace q3::zelvak
