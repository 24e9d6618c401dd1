#pragma once

#include <array>

namespace q3::certi {

/// One devil's round of tunes. Each tap steps it back along a cycle of six that all four devils share: the
/// common song, solo 4, solo 3, the song, solo 2, solo 1, and round again. Its playing clip counts passes
/// since the tap: a solo is sung once more and then ends; the song ends by itself on its fourth pass.
class TuneCycle {
public:
    /// The common song; 1 to 4 name a solo.
    static constexpr int kSong = 0;
    /// The tune at each place of the cycle.
    static constexpr std::array<int, 6> aCertLoops{1, 2, 0, 3, 4, 0};
    /// A new visit starts each devil at a place from 0 to this one.
    static constexpr int kLastStart = 4;

    /// What a pass of the playing clip asks for.
    enum class Pass {
        Nothing,
        /// The devil sings its solo once more.
        Repeat,
        /// The devil rests; from the song, its voice leaves.
        Rest,
    };

    explicit TuneCycle(int place = 0);

    /// One step back along the cycle; the tune that the devil sings now.
    int tap();
    Pass pass();

    [[nodiscard]] int place() const { return mPlace; }
    [[nodiscard]] int tune() const;

private:
    int mPlace;
    int mPasses = 0;
};

} // namespace q3::certi
