#pragma once

#include <array>
#include <optional>

namespace q3 {
class Random;
} // namespace q3

namespace q3::jungle {

/// The grey parrot's game: it imitates a sequence of the animals' sounds, and the player makes the animals
/// sound in the same order. Each sequence won is one sound longer than the last, up to five. Sounds and
/// the parrot's frames share their numbers: the frame that imitates a sound is that sound's number.
class RepeatGame {
public:
    // The parrot's frames that the game picks beside the imitations.
    static constexpr int kWon = 12;
    static constexpr int kWonAll = 13;
    static constexpr int kRefusal = 14;
    static constexpr int kShortest = 2;
    static constexpr int kLongest = 5;

    /// `saved` is the saved length of the sequence, which it keeps up to date. A sequence of that length
    /// counts as presented already, so that it can be repeated at once.
    RepeatGame(int& saved, Random& random);

    [[nodiscard]] int length() const { return mLength; }
    /// The parrot presents or celebrates: sounds do not count, and no presentation can be asked for.
    [[nodiscard]] bool busy() const { return mBusy; }
    [[nodiscard]] bool refusalPending() const { return mRefusal; }
    [[nodiscard]] int repeated() const { return mRepeated; }

    /// The end of an idle animation: the refusal, or the first imitation of a new, longer sequence once one
    /// has been won; nothing when it may idle on.
    std::optional<int> idleEnded();
    /// The end of an imitation: the next one, or nothing when the presentation is over.
    std::optional<int> imitationEnded();
    /// An animal has sounded, and its sound is over: the celebration once the whole sequence is repeated.
    std::optional<int> soundEnded();
    /// The game of five is won; the next starts at two, after a tap.
    void startOver();
    /// A tap on the parrot: the refusal, or the presentation when it may begin (`allowed`).
    std::optional<int> tapped(bool allowed);
    /// An animal's sound. Says whether it was wrong; then the parrot may refuse it.
    bool heard(int sound);
    /// The next idle end or tap shows the refusal, and the sequence is to be repeated from its start.
    void refuse() { mRefusal = true; }

private:
    void shuffle();
    int present();

    int& mSaved;
    Random& mRandom;
    int mLength;
    std::array<int, kLongest> mPool{10, 11, 7, 8, 9};
    int mPresented;
    int mRepeated = 0;
    bool mRefusal = false;
    bool mBusy = false;
};

} // namespace q3::jungle
