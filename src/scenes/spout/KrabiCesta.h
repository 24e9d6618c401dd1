#pragma once

#include "game/core/SensorQuad.h"
#include "scenes/kit/PathPlayer.h"

#include <string_view>

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::spout {

/// A crab (krab) that scuttles along its recorded path (cesta) at 60 path frames a second, walking only in
/// its walking pose. The crab clip's frames are its poses: 1 to 9 facing forward along the path, the same
/// nine plus 9 facing back. The scene picks the poses from the labels of the pose clips; the player only
/// walks, and at either end of the path stands in pose 1, facing the way back.
class KrabiCesta final : public PathPlayer {
public:
    static constexpr int kFps = 60;
    static constexpr int kStanding = 1;
    static constexpr int kWalking = 5;
    /// Added to a pose for a crab that faces back.
    static constexpr int kBackwardPoses = 9;
    /// A random start frame lies below this.
    static constexpr int kStartFrames = 100;

    /// `rawName` is the path block, with its offset, `animName` the crab clip's timeline and `id` the crab's
    /// index in the scene's list, which labels from inside its clip find it by; (`pivotX`, `pivotY`) is the
    /// clip's pivot. The crab starts walking forward from a random frame.
    KrabiCesta(std::string_view rawName, std::string_view animName, int id, double pivotX, double pivotY,
               double scale = 1);

    /// The scene's hotspot, which goes into the crab clip and stays on top of it in every pose. Set it before
    /// the first pose change.
    void setSensor(ISensor& sensor);
    [[nodiscard]] ISensor* sensor() const { return mSensor.get(); }
    [[nodiscard]] TimelineMovie& krab() const;

    /// Shows that pose, turned the way the crab faces; the walking pose walks, any other stands.
    void changeKrabFrame(int pose);

    void dispose() override;

    /// The panic count, the scene's to keep.
    int panika = 0;

private:
    bool endsAt(int frame) override;

    Ref<ISensor> mSensor;
};

} // namespace q3::spout
