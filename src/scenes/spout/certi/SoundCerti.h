#pragma once

#include "game/core/sound/StemMixer.h"
#include "game/core/sound/StemPolicy.h"

#include <array>

namespace q3 {
class Music;
}

namespace q3::certi {

class DevilStage;

/// The devils' song: four looping stereo voices, one for each devil, summed in step from the first voice's
/// loop. A devil that joins is heard from the next bar line, at a swell that the others' level gives way to;
/// after 40 loops a voice drops out by itself. All four at the common level 1 as the first voice's loop ends
/// start the two-part finale: the cave hears "CertiFinale", and "CertiFinaleEnd" when a part runs out, and
/// its 512th request hauls the iron ball out. Voices are counted 1 to 4.
class SoundCerti final : public StemPolicy {
public:
    static constexpr int kVoices = 4;
    /// Requests in a bar, and the bar lines within a loop.
    static constexpr int kBar = 32;
    static constexpr std::array<int, 3> kBarLines{32, 64, 96};
    static constexpr int kTimeoutLoops = 40;
    /// The finale request at which its second part begins.
    static constexpr int kSecondPart = 512;

    /// Silent until a voice joins; the sound ends when `owner` closes.
    SoundCerti(Scope& owner, DevilStage& stage, Music& music);

    /// The voice takes part from its next bar line; the song starts when it is silent.
    void enableSound(int voice);
    /// The voice dies away over 4 requests.
    void disableSound(int voice);
    /// A ramp to `volume` over `requests`, unless `volume` is already the voice's target.
    void volumeSound(int voice, double volume, int requests);

    [[nodiscard]] bool enabled(int voice) const { return mVoices.at(index(voice)).enabled; }
    [[nodiscard]] int enabledNum() const { return mEnabledNum; }
    /// Loops begun by the voice since it last joined.
    [[nodiscard]] int loops(int voice) const { return mVoices.at(index(voice)).loops; }
    [[nodiscard]] double volume(int voice) const { return mMixer.gain(index(voice)).volume; }
    /// The level that the voices taking part settle at.
    [[nodiscard]] double commonVolume() const;

    /// The finale plays and has not run out.
    [[nodiscard]] bool finale() const { return mMixer.inFinale(); }
    /// Ends the finale: its next request stops the sound and brings the music back.
    void endFinale() { mMixer.endFinale(); }
    [[nodiscard]] bool playing() const { return mMixer.playing(); }
    [[nodiscard]] const Ref<SoundChannel>& channel() const { return mMixer.channel(); }
    [[nodiscard]] int takt() const { return mMixer.takt(); }
    /// Stops the sound at once, leaving the music as it is.
    void dispose();

private:
    struct Voice {
        bool enabled = false;
        int loops = 0;
    };

    [[nodiscard]] static std::size_t index(int voice);
    bool beforeRequest(StemMixer& mixer) override;
    bool finaleAtLoopEnd(StemMixer& mixer) override;
    void beforeFinaleRequest(StemMixer& mixer) override;
    void afterFinale(StemMixer& mixer) override;
    void label(std::string_view label) override;

    void loopStart();
    void barLine(int poseFrame);
    void enter(int voice, int poseFrame);
    [[nodiscard]] double entryVolume() const;
    /// Silent at once, with nothing left of a ramp, so that the next swell is not taken for one under way.
    void silence(int voice);

    DevilStage* mStage;
    Music& mMusic;
    std::array<Voice, kVoices> mVoices{};
    int mEnabledNum = 0;
    StemMixer mMixer;
};

} // namespace q3::certi
