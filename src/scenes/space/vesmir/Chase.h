#pragma once

#include "scenes/kit/Feature.h"

namespace q3::vesmir {

/// Free travel: the vessel closes in on a body wherever that moves, slowly at first. It goes on after the
/// arrival, so that the vessel stays with the body while the screen fades.
class Chase final : public Feature {
public:
    /// `vessel` is a child of the chart. It aims at `offset` from the origin of `target`.
    Chase(ScriptedScene& scene, Ref<DisplayObject> vessel, Ref<DisplayObject> target, Point offset,
          std::function<void()> onArrival);

    void step();
    /// Tightens the grip on a body that would otherwise run away.
    void lockOn();

private:
    Ref<DisplayObject> mVessel;
    Ref<DisplayObject> mTarget;
    Point mOffset;
    std::function<void()> mOnArrival; ///< empty once it was called
    double mSpeed = 0;
    double mGain = 0.07; ///< the share of the way that is covered in a frame at full speed
};

} // namespace q3::vesmir
