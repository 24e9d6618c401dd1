#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
class DepthBands;
class DisplayObject;
} // namespace q3

namespace q3::jungle {

/// Which group of hotspots lies within the gnome's reach.
enum class Area {
    UpperPath,
    /// The right-hand side, where the animals of the repeat game live.
    Animals,
    /// The left-hand floors with the little parrot, the hive, the flowers and the tapir.
    Flowers,
};

/// The three floors of branches and roots: where the gnome is drawn as he climbs between the far branches
/// and the near ones, which area he is in, the way in and the way out.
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
    [[nodiscard]] Area area() const { return mArea; }

private:
    void followArea();
    void followDepth();
    void resume();
    [[nodiscard]] bool standsAbove(int index) const;

    Container& mNear;
    DepthBands& mBands;
    int mFar;
    int mFog;
    int mParrot;
    Area mArea = Area::UpperPath;
};

/// The number in a walk label after its first character, or 0 for a label such as "At5to6".
[[nodiscard]] int labelNumber(std::string_view label);

/// The area that reaching a waypoint puts him in, or none for the waypoints between areas.
[[nodiscard]] std::optional<Area> areaAt(int waypoint);

} // namespace q3::jungle
