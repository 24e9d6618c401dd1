#pragma once

#include <limits>
#include <optional>
#include <string_view>

namespace q3::sopouchy {

/// The rocking of the spouts' totem, without its pictures. A spring pulls the totem's angle towards a
/// target that the finger sets; the target's reach widens with each pull to alternate sides, until a swing
/// carries the totem to the lying angle. Angles are in radians, positive with the head to the right.
class TotemSwing {
public:
    /// The lying angle.
    static constexpr double kFallen = -0.667225410403416;

    /// A creak that begins as a swing turns.
    struct Creak {
        std::string_view sound;
        enum class Side { Left, Right } side;
    };
    /// What one frame's step asks of the pictures and sounds.
    struct Step {
        double angle = 0;
        /// Both creaks fade out: a new swing has begun.
        bool swingTurned = false;
        std::optional<Creak> creak;
        bool fell = false;
    };
    /// What the end of a hold asks for.
    enum class Release { None, Thrown, BackAtFoot };

    explicit TotemSwing(double angle) : mAngle(angle) {}

    /// One frame of `seconds`.
    Step step(double seconds);
    void grab();
    /// A move of the finger, relative to the grab point above the foot (y grows downward).
    Release drag(double px, double py);
    /// The touch has ended; true when it held the totem.
    bool release();
    /// The idle bob's target, written between frames.
    void setTarget(double target) { mTarget = target; }

    [[nodiscard]] double angle() const { return mAngle; }
    [[nodiscard]] double target() const { return mTarget; }
    [[nodiscard]] double velocity() const { return mVelocity; }
    [[nodiscard]] bool held() const { return mHeld; }
    [[nodiscard]] double leftLimit() const { return mMin; }
    [[nodiscard]] double rightLimit() const { return mMax; }

    /// The creak for a swing that turns at this angle.
    [[nodiscard]] static Creak creakAt(double angle);

private:
    double mAngle;
    double mTarget = 0;
    double mVelocity = 0;
    double mMin = -0.1;
    double mMax = 0.1;
    double mDamping = 0.85;
    double mFingerAngle = std::numeric_limits<double>::quiet_NaN();
    /// -1 left, 1 right, 0 none.
    int mSwing = 0;
    /// -2 left, 2 right: the side whose band widened a limit last.
    int mLastBand = 0;
    double mLastCreakAngle = -5;
    bool mHeld = false;
};

} // namespace q3::sopouchy
