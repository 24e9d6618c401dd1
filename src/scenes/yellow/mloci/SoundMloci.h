#pragma once

#include "game/core/sound/StemMixer.h"
#include "game/core/sound/StemPolicy.h"

#include <array>

namespace q3 {
class TimelineMovie;
}

namespace q3::mloci {

class NewtClips;

/// The newts' song: three mono voices, soprano, tenor and bass, each a looping stem chosen by its pull
/// handle's notch. The voices follow the handles only at bar ends, every 64 requests. The chord 8, 6, 1
/// heard for a whole bar starts the finale: the scene hears "MlociSong", the soprano sings her finale stem
/// alone for 192 requests, and the song ends. The newts' clips keep in step with their stems.
class SoundMloci final : public StemPolicy {
public:
    static constexpr int kVoices = 3;
    static constexpr int kFinale = 12;
    static constexpr int kBar = 64;
    static constexpr int kFinaleRequests = 192;
    /// The soprano's head during the dance song.
    static constexpr int kDanceHead = 15;
    static constexpr std::array<int, kVoices> kChord{8, 6, 1};

    /// Takes the voices from the saved notches at once, which changes the newts' clips. Silent until
    /// `play`; the sound ends when `owner` closes.
    SoundMloci(Scope& owner, NewtClips& newts);

    /// Starts from the saved notches unless it plays; the kept channel either way. The newts that sing
    /// it cannot be touched meanwhile: the scene sees to that.
    const Ref<SoundChannel>& play(const SoundTransform& transform = {});
    /// While it plays; empty after the finale has ended.
    [[nodiscard]] Ref<SoundChannel> channel() const;
    [[nodiscard]] bool playing() const { return mMixer.playing(); }
    /// The newts have gone: the song no longer changes their clips, and only its sound goes on.
    void detach();
    void dispose();

    /// The soprano's clip and head have changed: her voice follows the head's first child from now on.
    void updateSopranAnim();
    /// At a bar end an enabled voice comes back to full volume.
    std::array<bool, kVoices> enabled{true, true, true};
    [[nodiscard]] int voice(int index) const { return mIds.at(index); }
    [[nodiscard]] double volume(int index) const { return mMixer.gain(index).volume; }

private:
    bool beforeRequest(StemMixer& mixer) override;
    void barEnd();
    void startFinale();
    void setVoice(int index, int id);
    void setVoicesFromRecord();
    void restartClips();

    NewtClips* mNewts;
    StemMixer mMixer;
    std::array<int, kVoices> mIds{};
    std::array<Ref<TimelineMovie>, kVoices> mAnims;
};

} // namespace q3::mloci
