#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/ClipSlot.h"

#include <array>

namespace q3 {
class ScriptedScene;
}

namespace q3::mustek {

/// Builds the five layers with their pictures and hotspots, and names what the features take over.
class Scenery {
public:
    /// A face (oblicej) in the back wall and its eye (ocko).
    struct Face {
        Ref<Image> glow;
        Ref<Image> eye;
    };

    explicit Scenery(ScriptedScene& scene);

    /// The gnome's layer.
    Ref<Container> middle;
    // The pictures just above the gnome's back and front depths.
    Ref<Image> leftCover;
    Ref<Image> rightCover;

    Ref<ClipSlot> construction;
    Ref<TimelineMovie> stump;
    Ref<Container> wasps;

    Ref<Image> stoolShadow;
    Ref<Image> stool;
    /// The box and its two levers.
    std::array<Ref<Image>, 3> controller;

    std::array<Face, 4> faces;
    /// The rocking stones (viklany) of the first three faces.
    std::array<Ref<TimelineMovie>, 3> stones;
    Ref<TimelineMovie> chamois;

private:
    void buildBackWall(ScriptedScene& scene);
    void buildMiddle(ScriptedScene& scene);
    void buildForeground(ScriptedScene& scene);
};

} // namespace q3::mustek
