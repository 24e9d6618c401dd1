#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::robot {

/// The clip that acts for the gnome in his close scenes with the robot.
class Double final : public Feature {
public:
    enum Role { Absent = 1, Talking, GivingSeed, TakingSeed };

    explicit Double(ScriptedScene& scene);
    ~Double() override;

    /// Hides the gnome and plays his part.
    void play(Role role);
    /// Gives the stage back to him.
    void retire();

private:
    Ref<TimelineMovie> mClip;
};

} // namespace q3::robot
