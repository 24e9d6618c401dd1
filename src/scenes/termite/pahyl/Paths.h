#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class DepthBands;
class DisplayObject;
} // namespace q3

namespace q3::pahyl {

/// The gnome's two tracks: the upper one from the meadow past the stump to the mound's back, and the lower
/// one, where the mound's front track and its hole track meet. A visit keeps to the track it began on.
class Paths final : public Feature {
public:
    /// `backGrass` is the grass that the gnome walks in front of or behind.
    Paths(ScriptedScene& scene, const Ref<DisplayObject>& backGrass);

    /// Places him by the entry tag, or where the save has him, and shuts the other track.
    void placeGnome();

private:
    void addExits();
    void addArrivals();
    void addDepths();
    void shutOtherTrack() const;

    DepthBands& mBands;
    /// In front of both grasses and the tunnel's cover, between the grasses, and behind both.
    int mFront;
    int mBetween;
    int mBehind;
};

} // namespace q3::pahyl
