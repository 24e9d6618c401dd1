#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Feature.h"

namespace q3::chram {

/// The two channels that several features of the temple share: the footsteps of a clip (ladder or metal)
/// and the current long one-shot. Both stop at once with the scene.
class Channels final : public Feature {
public:
    explicit Channels(ScriptedScene& scene);

    /// Plays the sound straight from the asset, that many times over, unless steps are sounding already.
    void startSteps(std::string_view sound, int times);
    [[nodiscard]] bool stepsSounding() const { return static_cast<bool>(mSteps); }
    void setStepsVolume(double volume, double seconds);
    /// Fades them out and forgets them.
    void stopSteps(double seconds);

    void setLong(Ref<SoundChannel> channel) { mLong = std::move(channel); }
    void forgetLong() { mLong = nullptr; }
    void stopLong(double seconds);

private:
    Ref<SoundChannel> mSteps;
    Ref<SoundChannel> mLong;
};

} // namespace q3::chram
