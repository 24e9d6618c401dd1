#pragma once

#include "art/sound/Tape.h"

#include <cmath>
#include <span>

namespace q3::art {

inline constexpr Timbre kPure{1};
inline constexpr Timbre kMellow{1, 0.25, 0.08};
inline constexpr Timbre kString{1, 0.45, 0.2, 0.1, 0.04};
inline constexpr Timbre kReed{0.7, 0.6, 0.5, 0.35, 0.2, 0.12};

/// The tape that one sound is made on, and all it may know of what was asked for.
class Take : public Tape {
public:
    Take(const Tape& tape, std::vector<double> notes, Dice dice)
        : Tape(tape), mNotes(std::move(notes)), mDice(dice) {}

    /// The pitches that were asked for, in hertz; 0 is a rest.
    [[nodiscard]] const std::vector<double>& notes() const { return mNotes; }
    /// The first of them, or else a note of the scale within an octave of `lowest`.
    double pitch(double lowest);
    /// Use it once in a statement: the order in which arguments are worked out differs between compilers.
    double random(double low, double high) { return mDice.between(low, high); }
    int choose(int count) { return mDice.below(count); }

    /// Calls `play(start, length)` for equal slots that fill the tape, each about `interval` long.
    template <class Play>
    void every(double interval, Play play) {
        const int count = seconds() > interval ? static_cast<int>(std::lround(seconds() / interval)) : 1;
        for (int i = 0; i < count; ++i) {
            play(seconds() * i / count, seconds() / count);
        }
    }

private:
    std::vector<double> mNotes;
    Dice mDice;
};

/// Step 0 is middle C. Everything shares one scale of five notes, so that whatever sounds together agrees.
double scaleNote(int step);

struct SoundKind {
    std::string_view name;
    void (*make)(Take&);
    double seconds;
    double peak;
    Ends ends = Ends::Cut;
};

std::span<const SoundKind> musicalKinds();
std::span<const SoundKind> voiceKinds();
std::span<const SoundKind> noiseKinds();

} // namespace q3::art
