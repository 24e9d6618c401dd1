#pragma once

#include "engine/time/Countdown.h"
#include "game/core/SensorQuad.h"
#include "scenes/kit/PathPlayer.h"

#include <functional>

namespace q3 {
class TimelineMovie;
}

namespace q3::zahrady {

/// The stork (marabu) walking its recorded path through the gardens: an upper branch (frames 0 to 194) and a
/// lower one (195 to the last). Walking forward it leaves the picture at the end of either branch and comes
/// back a few seconds later, where it left or, telling the scene ("MTop", "MBottom"), at the other end.
/// The stork movie's frames are its poses, each playing its own movie, mirrored by the way it walks.
class MarabuPath final : public PathPlayer {
public:
    static constexpr int kFps = 25;
    static constexpr int kAway = 1;
    static constexpr int kComingBack = 2;
    static constexpr int kTurningForward = 3;
    static constexpr int kStanding = 6;
    /// The upper branch ends here; the lower begins after it.
    static constexpr int kUpperEnd = 194;

    MarabuPath();

    /// The scene's hotspot, which stays on top of every pose.
    void setSensor(ISensor& sensor);
    /// Where it says "MTop" or "MBottom" when it comes back at the other branch's end.
    void onOtherEnd(std::function<void(std::string_view label)> tell) { mTell = std::move(tell); }
    [[nodiscard]] TimelineMovie& instance() const;
    [[nodiscard]] int pose() const;
    void changePose(int pose);
    void turn();
    void setFps(int fps);

    void dispose() override;

private:
    bool endsAt(int frame) override;
    void leave(bool atBottom);
    void comeBack(bool leftAtBottom);
    void facePath() const;

    Ref<ISensor> mSensor;
    std::function<void(std::string_view)> mTell;
    Countdown mReturn{[this] { comeBack(mLeftAtBottom); }};
    bool mLeftAtBottom = false;
};

} // namespace q3::zahrady
