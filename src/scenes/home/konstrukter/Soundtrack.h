#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Feature.h"

namespace q3::konstrukter {

/// The cave's two themes, its atmosphere, and the tunes that are played over them.
class Soundtrack final : public Feature {
public:
    static constexpr std::string_view kAtmosphere = "Konstrukter/03AtmosferaKonstrukter";

    explicit Soundtrack(ScriptedScene& scene);

    /// The rodeo's tune, at full level.
    void playTune(std::string_view name);

    static void turnAtmosphere(double volume, double seconds);
    static void stopAtmosphere(double seconds);
    static void giveWayToTalk();
    static void returnAfterTalk();

private:
    static void playKonstrukterMusic();

    Ref<SoundChannel> mTune;
};

} // namespace q3::konstrukter
