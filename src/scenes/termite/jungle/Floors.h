#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
class DepthBands;
class DisplayObject;
} // namespace q3

namespace q3::jungle {

/// The three floors of branches and roots: where the gnome is drawn as he climbs between the far branches
/// and the near ones, the way in and the way out.
class Floors final : public Feature {
public:
    struct Anchors {
        /// The far layer, on top of which he walks the upper path.
        Container& far;
        /// He walks just above it in the near layer...
        Ref<DisplayObject> fog;
        /// ...or, on the middle floor, just below the grey parrot.
        Ref<DisplayObject> parrot;
    };

    Floors(ScriptedScene& scene, const Anchors& anchors);

    /// Places him by the entry tag, or where the save has him.
    void placeGnome();
    void moveToFog();

private:
    void freeWaypointNine();
    void followDepth();
    void resume();
    [[nodiscard]] bool standsAbove(int index) const;

    Container& mNear;
    DepthBands& mBands;
    int mFar;
    int mFog;
    int mParrot;
};

} // namespace q3::jungle
