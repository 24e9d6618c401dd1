#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/space/mesicek/burrow/BeetlePart.h"

#include <array>

namespace q3 {
class SoundChannel;
} // namespace q3

namespace q3::mesicek {

/// The beetle's two antennae (tykadla). Plucked in the right order, and soon enough, they play the six tones
/// that wake it.
class Antennae final : public Feature {
public:
    explicit Antennae(ScriptedScene& scene);
    ~Antennae() override;

    [[nodiscard]] int tonesPlayed() const { return mTonesPlayed; }
    [[nodiscard]] bool tuneComplete() const;
    void forgetTune();
    void showBoth(int frame);

    // Frames of an antenna's clip.
    static constexpr int kStill = 1;
    static constexpr int kRinging = 2;

private:
    void pluck(int antenna);
    void playNextTone();
    void tykadlaStop(int wrongAntenna);
    void chveniStop();
    void show(int antenna, int frame);
    void quiver(int antenna, double peakFps, double seconds, double fps = 0);
    [[nodiscard]] BeetlePart& part(int antenna) { return antenna == 1 ? mFirst : mSecond; }

    BeetlePart mFirst;
    BeetlePart mSecond;
    int mTonesPlayed = 0;
    std::array<Ref<SoundChannel>, 6> mTones;
    TaskHandle mTimeout;
};

} // namespace q3::mesicek
