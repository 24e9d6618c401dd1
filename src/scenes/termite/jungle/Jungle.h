#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/ScriptedScene.h"

namespace q3 {

namespace jungle {
class Area;
} // namespace jungle

/// The jungle on the termite planet: a tall scene of three floors of branches and roots, with the animals of
/// the repeat game on the right and two flowers on the bottom floor. The gnome comes down from the tea maker
/// or is sucked in from the egg chute.
class Jungle final : public ScriptedScene {
public:
    void onInit() override;

private:
    /// The six layers from the back; the gnome walks in the near one and on top of the far one.
    struct Layers {
        Container* far;
        Container* near;
        Container* front;
        /// The small sucker hanging beside the tapir, unless it clings to it.
        Ref<TimelineMovie> hanging;
    };
    Layers addLayers();
    Ref<TimelineMovie> addNearChildren(Container& near);
    void turnFogs(Container& near);
    void addFlowerFloors(Container& near, jungle::Area& area, const Ref<TimelineMovie>& hanging);
    /// The shared top cover hangs above the top edge of the nearest layer, and there is no bottom one.
    void hangTopCover(Container& front);
};

} // namespace q3
