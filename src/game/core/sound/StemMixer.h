#pragma once

#include "assets/blocks/PcmStem.h"
#include "engine/audio/SoundChannel.h"
#include "game/core/sound/StemGain.h"
#include "platform/audio/AudioFrame.h"

#include <span>
#include <string>
#include <vector>

namespace q3 {

class StemPolicy;

/// 60 ms of sound.
inline constexpr int kStemRequestFrames = 2646;

/// One frame of a mix while it is summed.
struct AudioSum {
    double left = 0;
    double right = 0;
};

/// What ends a loop of the stems.
enum class StemLoop {
    /// The end of the first stem: all start over together from there.
    OnFirstStem,
    /// A fixed number of frames, after which all start over together.
    Fixed,
    /// Each stem's own end, after which that one starts over alone with the next request; a stem that ends
    /// part way through a request is silent for the rest of it.
    OnEachStem,
};

/// The fixed points of one stem mix.
struct StemMix {
    /// Asset keys of the stems, in order.
    std::vector<std::string> stems;
    StemLayout layout = StemLayout::Stereo;
    StemLoop loop = StemLoop::OnFirstStem;
    /// For `StemLoop::Fixed`; a stem shorter than that is refused.
    std::int64_t loopFrames = 0;
    int requestFrames = kStemRequestFrames;
    /// The stem that takes the first stem's place at a loop end where the policy says so; "" for none.
    std::string finale;
    /// Sent as the finale begins, and as its stem is used up; "" sends none.
    std::string finaleStarts;
    std::string finaleUsedUp;
};

/// Layered music: a generated sound that sums looping stems of raw samples, each at a volume of its own
/// that may ramp frame by frame, and at a loop end may give way to a finale stem in place of the first.
/// Requests come on the game thread at the game's pace, headless and muted too, so puzzles can follow them;
/// each is answered with exactly one request's frames, or with none when the sound stops. The stems are read
/// where they lie: past a stem's end, or for a stem that is missing, there is silence and one log line.
class StemMixer {
public:
    /// The sound ends when `owner` closes. The policy outlives the mixer.
    StemMixer(Scope& owner, StemMix mix, StemPolicy& policy);
    StemMixer(const StemMixer&) = delete;
    StemMixer& operator=(const StemMixer&) = delete;
    ~StemMixer();

    /// Starts the sound unless it plays, with the counter at 0 and every stem at its head. The result is
    /// the kept channel: empty when no channel was free.
    const Ref<SoundChannel>& play(const SoundTransform& transform = {});
    /// Stops the sound at once.
    void dispose();

    /// The channel of the last start; after a stop, the stopped one.
    [[nodiscard]] const Ref<SoundChannel>& channel() const { return mChannel; }
    /// Started and not ended since, by itself or from outside. When it ends by itself, its channel goes on
    /// until what was asked for ahead has been heard.
    [[nodiscard]] bool playing() const { return mPlaying && mChannel && mChannel->playing(); }
    /// The finale stem has begun and has not run out.
    [[nodiscard]] bool inFinale() const { return mFinale == Finale::Sounding; }
    /// The finale's next request stops the sound, as after its natural end but without its label.
    void endFinale();

    [[nodiscard]] std::size_t stemCount() const { return mStems.size(); }
    [[nodiscard]] StemGain& gain(std::size_t stem) { return mGains.at(stem); }
    [[nodiscard]] const StemGain& gain(std::size_t stem) const { return mGains.at(stem); }
    /// In frames from the stem's head.
    [[nodiscard]] std::int64_t position(std::size_t stem) const { return mPositions.at(stem); }
    /// Set anew, started, or heard to its end in the request before.
    [[nodiscard]] bool atHead(std::size_t stem) const { return position(stem) == 0; }
    [[nodiscard]] const PcmStem& stem(std::size_t stem) const { return mStems.at(stem); }
    /// Puts another block in a stem's place, from its head; its volume stays.
    void setStem(std::size_t stem, std::string_view key);
    /// During the finale: another block in its place, from its head.
    void setFinaleStem(std::string_view key);

    /// Requests since the start or the last loop end; +1 at the start of each.
    [[nodiscard]] int takt() const { return mTakt; }
    void setTakt(int takt) { mTakt = takt; }

private:
    enum class Finale { None, Sounding, UsedUp };

    [[nodiscard]] PcmStem load(std::string_view key, std::size_t stem) const;
    [[nodiscard]] std::int64_t loopLength() const;
    void onRequest(std::vector<AudioFrame>& block);
    void mixRequest(std::vector<AudioFrame>& block);
    void finaleRequest(std::vector<AudioFrame>& block);
    /// Mixes that many frames of every stem into the sum from `first` on.
    void mixStems(std::size_t first, std::size_t count);
    void mixStem(std::size_t stem, std::span<AudioSum> sum);
    /// Puts each stem that has reached its end back at its head.
    void wrapEachStem();
    /// Frames of the finale alone, at the first stem's volume.
    std::size_t mixFinale(std::size_t first);
    void beginFinale();
    void finishFinale();
    void end();
    void rewind();
    void write(std::vector<AudioFrame>& block, std::size_t scaledFrames, double gain) const;
    void reportPastEnd(std::size_t stem);

    StemMix mMix;
    StemPolicy& mPolicy;
    std::vector<PcmStem> mStems;
    std::vector<std::string> mKeys; ///< what each stem holds now
    std::vector<StemGain> mGains;
    std::vector<std::int64_t> mPositions;
    std::vector<bool> mReportedPastEnd;
    std::vector<AudioSum> mSum;
    Ref<SoundChannel> mChannel;
    Finale mFinale = Finale::None;
    int mTakt = 0;
    bool mPlaying = false;
    Scope mScope;
};

} // namespace q3
