#pragma once

namespace q3::spodek1 {

/// Where a pair stands: 0 its first liana low and the partner high, 1 the other way round, 0.5 level.
inline constexpr double kFirstLow = 0;
inline constexpr double kLevel = 0.5;
inline constexpr double kFirstHigh = 1;

/// The heights of one liana at the pair's two extreme states; positive is lower.
struct Swing {
    double atFirstLow;
    double atFirstHigh;

    [[nodiscard]] double at(double state) const { return atFirstLow + (atFirstHigh - atFirstLow) * state; }
};

/// Two lianas joined over the ceiling: the one that carries more sinks and lifts its partner. The state
/// springs towards the target that the loads give, and is not clamped.
class LianaPair {
public:
    LianaPair(Swing first, Swing partner, double target)
        : mFirst(first), mPartner(partner), mTarget(target) {}

    /// Takes the target of these loads, with a gain that grows with their difference. True when the target
    /// has changed, which makes the lianas creak.
    bool recount(int firstLoad, int partnerLoad);
    /// Stands at once where these loads put it; the gain stays.
    void settle(int firstLoad, int partnerLoad);
    /// One frame of the spring.
    void step(double seconds);

    [[nodiscard]] double state() const { return mState; }
    [[nodiscard]] double target() const { return mTarget; }
    [[nodiscard]] double gain() const { return mGain; }
    [[nodiscard]] double firstHeight(double state) const { return mFirst.at(state); }
    [[nodiscard]] double partnerHeight(double state) const { return mPartner.at(state); }

private:
    Swing mFirst;
    Swing mPartner;
    double mState = 0;
    double mVelocity = 0;
    double mTarget;
    double mGain = 0.2;
};

/// What hangs on liana n: 1 for the gnome, and 1 for any number of big bats (whose places 2 to 7 are the
/// lower ends of lianas 1 to 6).
[[nodiscard]] int lianaLoad(int liana, int gnomeLiana, int bat1Place, int bat2Place);

} // namespace q3::spodek1
