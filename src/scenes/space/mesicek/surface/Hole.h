#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::mesicek {

/// The hole (dira) that leads into the burrow. Once open, it never closes.
class Hole final : public Feature {
public:
    explicit Hole(ScriptedScene& scene);

    void build(Container& layer);
    [[nodiscard]] const DisplayObject& shaft() const { return *mShaft; }
    /// Its front edge, behind which the gnome vanishes.
    [[nodiscard]] const DisplayObject& rim() const { return *mRim; }

    /// Before the player's eyes.
    void open();
    void showOpen();
    void letGnomeOut();

private:
    void markOpen();
    void onTouched();
    void jumpIn(int waypoint);
    void onClimbedOut();

    Ref<ClipSlot> mShaft;
    Ref<Image> mRim;
    Ref<ClipSlot> mClimber;
};

} // namespace q3::mesicek
