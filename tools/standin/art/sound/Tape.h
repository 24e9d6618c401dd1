#pragma once

#include "art/Dice.h"

#include <array>
#include <vector>

namespace q3::art {

/// The strengths of a tone's first harmonics.
using Timbre = std::array<double, 6>;

/// A swell over the share `attack` of the length, then a fall to nothing: the larger `fall`, the sooner.
struct Envelope {
    double attack = 0.02;
    double fall = 2;
};

/// One sounding thing; times are in seconds.
struct Event {
    double start = 0;
    double length = 0;
    double hz = 440;
    /// The pitch slides to this multiple of itself.
    double glide = 1;
    double gain = 1;
    Envelope envelope;
};

enum class Ends { Cut, Joined };

/// A fixed length of sound that events are mixed onto. With joined ends, what runs over the end comes in
/// at the start, so that the tape loops without a seam.
class Tape {
public:
    Tape(double seconds, Ends ends, Dice dice);

    [[nodiscard]] double seconds() const { return mSeconds; }
    /// `vibrato` is the share by which the pitch wavers.
    void tone(const Event& event, const Timbre& timbre, double vibrato = 0);
    /// Noise around the event's pitch; `width` runs from 0.1 (a whistle) to 1.5 (a hiss).
    void noise(const Event& event, double width = 1);
    /// The samples, scaled so that the loudest is `peak`.
    [[nodiscard]] std::vector<float> finish(double peak);

private:
    template <class Source>
    void mix(const Event& event, Source source);

    double mSeconds;
    Ends mEnds;
    Dice mDice;
    std::vector<float> mSamples;
};

} // namespace q3::art
