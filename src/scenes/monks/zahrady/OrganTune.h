#pragma once

#include <array>
#include <deque>
#include <optional>

namespace q3::zahrady {

/// The water organ's rules: the eight keys of a tune as they are entered and then played, whether the tune
/// is the mouse's, and how the cylinder turns from key to key in time with the music.
class OrganTune {
public:
    static constexpr int kKeys = 8;
    static constexpr int kLength = 8;

    /// Adds a key while the tune is not full; false when it is.
    bool enter(int key);
    [[nodiscard]] int entered() const { return static_cast<int>(mKeys.size()); }
    [[nodiscard]] bool full() const { return entered() == kLength; }

    /// Playing: the notes not yet reached, first to last.
    void startPlaying() { mMatching = true; }
    [[nodiscard]] bool empty() const { return mKeys.empty(); }
    [[nodiscard]] int next() const { return mKeys.front(); }
    [[nodiscard]] int left() const { return entered(); }
    [[nodiscard]] int lastLeft() const { return mKeys.back(); }
    [[nodiscard]] bool first() const { return full(); }
    /// Compares the next note with the mouse's tune at its place.
    void check();
    void consume() { mKeys.pop_front(); }
    /// Every note checked so far was the mouse's.
    [[nodiscard]] bool matching() const { return mMatching; }

    /// How many keys the cylinder turns on, always forward, from the one it shows (`shownKey`) to `key`; once
    /// round for a first note on the key shown.
    [[nodiscard]] static int distance(int key, int shownKey, bool first);
    /// Its speed for that turn, in frames per second.
    [[nodiscard]] static int turningFps(int distance);
    /// When the first note sounds, in ms after the tune is entered: just before the music's next bar, or the
    /// half bar after that one when the bar is too near.
    [[nodiscard]] static double firstDelayMs(std::optional<double> musicPositionMs);
    /// When a later note sounds, after the one before.
    [[nodiscard]] static double nextDelayMs(double sinceLastMs) { return kBeatMs - sinceLastMs; }
    /// The turn begins this long before its note.
    static constexpr double kTurnLeadMs = 750;

private:
    static constexpr double kBarMs = 3000;
    static constexpr double kBeatMs = 1500;
    static constexpr double kEarlyMs = 25;

    std::deque<int> mKeys;
    bool mMatching = true;
};

} // namespace q3::zahrady
