#pragma once

#include "engine/audio/RecordedVoices.h"
#include "engine/audio/SoundChannel.h"
#include "platform/Bytes.h"

#include <optional>

namespace q3 {

class Recording;

/// A stored sound. Making one costs nothing and no decoded copy is ever kept: it is decoded as it plays.
/// Data that turn out not to be a sound are reported at the first use, and count as a sound of no length.
class Sound final : public RefCounted {
public:
    /// The loop count of a sound that repeats without end.
    static constexpr int kForever = 2147483647;

    explicit Sound(Bytes mp3);
    explicit Sound(std::shared_ptr<const Recording> recording) : mRecording(std::move(recording)) {}

    /// In milliseconds.
    [[nodiscard]] double length() const;

    /// Plays from `startTime` (milliseconds) to the end, `loops` times over without a gap; 0 counts as 1.
    /// The result is empty when no channel is free.
    Ref<SoundChannel> play(double startTime = 0, int loops = 0, const SoundTransform& transform = {}) const;

    [[nodiscard]] std::int64_t frameCount() const;
    /// Counts the frames now, so that the first play need not, since counting allocates. Data that are
    /// not a sound are left to be reported at the first use.
    void countFramesAhead() const;
    [[nodiscard]] const Recording& recording() const { return *mRecording; }
    /// A voice that reads the sound from `startFrame`, `passes` times over; see `RecordedVoices`.
    [[nodiscard]] std::shared_ptr<Voice> voiceFrom(std::size_t startFrame, int passes) const {
        return mVoices.take(*mRecording, startFrame, passes);
    }

private:
    std::shared_ptr<const Recording> mRecording;
    mutable RecordedVoices mVoices;
    mutable std::optional<std::int64_t> mFrameCount;
};

} // namespace q3
