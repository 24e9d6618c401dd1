#pragma once

namespace q3::klicnice {

/// What a pluck did to the tune.
enum class Note { Right, Wrong, Finale };

/// The key chamber's melody position (ton): how many right notes of the present mode's tune have been played.
/// Past the psycho tune's end it counts on from `kAfterFinale`; `kSwitchingBack` marks a change to normal
/// mode.
class Tune {
public:
    static constexpr int kAfterFinale = 20;
    static constexpr int kSwitchingBack = 50;

    /// A pluck of antenna 1 to 4. In psycho mode no note is right while the pedestal's hole is shown.
    Note pluck(bool psycho, int antenna, bool holeShown);

    [[nodiscard]] int position() const { return mPosition; }
    void setPosition(int position) { mPosition = position; }
    void reset() { mPosition = 0; }

private:
    int mPosition = 0;
};

/// How fast the beetles rub their wing cases at a melody position: the frame of a wing-case clip and the
/// speed of its sound, 0 for none.
struct WingPace {
    int frame;
    int speed;

    friend bool operator==(const WingPace&, const WingPace&) = default;
};

[[nodiscard]] WingPace wingPace(int position);

} // namespace q3::klicnice
