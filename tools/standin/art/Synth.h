#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3::art {

inline constexpr int kSampleRate = 44100;

struct SoundOptions {
    /// Decides all that is left open, pitch included. Give the sound's full name.
    std::string seed;
    /// At 0 the kind chooses.
    double seconds = 0;
    /// Note names with spaces between ("C4 E4 G#4 - Bb3"; "-" is a rest), spread evenly over the length.
    /// One note sets the pitch; with none the seed chooses.
    std::string notes;
    double volume = 1;
};

/// Mono samples within [-1, 1], exactly round(seconds x kSampleRate) of them. An unknown kind or note
/// is an `Error` that says what is allowed.
std::vector<float> synthesise(std::string_view kind, const SoundOptions& options);

/// Among them "tone", "pluck", "pop", "whoosh", "step", "voice", "flute", "ambience", "music", "silence".
std::vector<std::string_view> soundKinds();

} // namespace q3::art
