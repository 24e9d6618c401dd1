#pragma once

#include <span>

namespace q3::yellow {

/// One of the two tunes that a beetle's four antennae (numbered 1 to 4) play, with the rule for a pluck.
/// A tune knows only which antenna comes next; how far the player has come, and what resets it, is the
/// scene's.
class Melody {
public:
    /// What is right once the whole tune has been played.
    enum class After { Nothing, LastAgain };

    constexpr Melody(std::span<const int> antennae, After after) : mAntennae(antennae), mAfter(after) {}

    [[nodiscard]] constexpr int length() const { return static_cast<int>(mAntennae.size()); }

    /// Whether a pluck of `antenna` is right after `played` right notes.
    [[nodiscard]] bool isRight(int played, int antenna) const;
    /// Whether the right note after `played` right notes is the tune's last.
    [[nodiscard]] bool isLast(int played) const { return played == length() - 1; }

private:
    std::span<const int> mAntennae;
    After mAfter;
};

inline constexpr int kNormalTune[] = {1, 3, 3, 2, 4, 1};
inline constexpr int kPsychoTune[] = {3, 4, 1, 2, 3, 3, 1, 1, 4, 4, 4, 2, 2, 2};

/// Wakes the sleeping beetles. Once it is played no pluck is right until it starts over.
inline constexpr Melody kNormalMelody{kNormalTune, Melody::After::Nothing};
/// Plays in psycho mode. Its last antenna stays right after the end, so a finale can be played on.
inline constexpr Melody kPsychoMelody{kPsychoTune, Melody::After::LastAgain};

} // namespace q3::yellow
