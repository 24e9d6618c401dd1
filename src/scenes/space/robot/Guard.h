#pragma once

#include "scenes/kit/Feature.h"
#include "state/records/SpaceRecords.h"

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::robot {

/// The frames of the robot's clip. The record keeps one of them as its state, but never a passing one.
enum Pose {
    OnGuard = 1,
    Asleep = StatesRobot::kAsleep,
    ComingAlive = 3, ///< passing
    Sitting = 4,
    Leaving = 5,
    Robbed = 6, ///< passing: the gnome takes the seed
};

/// The robot itself, with its sword (mec) and its breathing.
class Guard final : public Feature {
public:
    explicit Guard(ScriptedScene& scene);
    ~Guard() override;

    /// The gnome and the vessel go just above it.
    [[nodiscard]] const DisplayObject& clip() const;
    void show(Pose pose);
    [[nodiscard]] bool shows(Pose pose) const;
    /// Those that its state allows.
    void enableHotspots();
    /// Brings back what belongs to its saved state.
    void resume();
    void sitDown();
    /// Runs through the rest of its pose faster.
    void hurry();
    void leave();

private:
    void onTouched();
    void putBreathOverlay(std::string_view name);
    void breathe(std::string_view family);

    Ref<TimelineMovie> mClip;
    Ref<TimelineMovie> mSword;
    Ref<SoundChannel> mBreath;
};

} // namespace q3::robot
