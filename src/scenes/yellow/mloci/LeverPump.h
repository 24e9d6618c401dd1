#pragma once

namespace q3::mloci {

/// The hand lever of the cable car. Its arm follows the finger an eighth of the way each frame, and each
/// time it reaches the end zone opposite to the last one it hit counts a stroke; two strokes push the car.
class LeverPump {
public:
    static constexpr double kMin = -0.399; ///< radians; positive leans right
    static constexpr double kMax = 0.351;
    static constexpr double kTotal = 0.75; ///< from end to end
    /// How near an end the arm must come to hit it.
    static constexpr double kEndZone = 0.2;
    static constexpr int kStrokesPerPush = 2;

    enum class Step { Quiet, LowEnd, HighEnd, Creak };

    /// Ready for a ride: the last hit counts as the high end, so the first must be low.
    void ready();
    /// The angle that the finger asks for, kept within the ends.
    void aim(double angle);
    [[nodiscard]] double target() const { return mTarget; }
    [[nodiscard]] double angle() const { return mAngle; }
    /// One frame of the arm.
    Step step();

    /// The frame of the pumping clip that shows the arm: 1 to 11.
    [[nodiscard]] int clipFrame() const;
    [[nodiscard]] int strokes() const { return mStrokes; }
    [[nodiscard]] bool canPush() const { return mStrokes >= kStrokesPerPush; }
    void spendPush() { mStrokes -= kStrokesPerPush; }
    void setStrokes(int strokes) { mStrokes = strokes; }

private:
    double mAngle = 0;
    double mTarget = 0;
    double mLastHit = kMax;
    int mStrokes = 0;
};

} // namespace q3::mloci
