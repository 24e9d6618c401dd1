#pragma once

namespace q3 {

/// The volume of one stem in a stem mix, in double precision. A ramp adds its step once per mixed frame;
/// the volume is settled only at the end of a request, so within one it may overshoot.
class StemGain {
public:
    /// Public, as the mixers' users read and set it directly; setting it leaves a ramp running.
    double volume = 0;

    /// Added to the volume before each mixed frame; 0 when no ramp runs.
    [[nodiscard]] double step() const { return mStep; }
    [[nodiscard]] double target() const { return mTarget; }
    /// Requests left in a counted ramp; 0 for none.
    [[nodiscard]] int requestsLeft() const { return mRequestsLeft; }

    /// A ramp of a fixed step, which ends where the volume leaves [0, 1] at the end of a request: it is then
    /// set to the bound it passed.
    void rampBy(double step);
    /// A ramp that ends exactly on `target` after that many requests of `framesPerRequest`.
    void rampTo(double target, int requests, int framesPerRequest);
    /// Ends a ramp where the volume stands.
    void hold();

    /// Settles the ramp at the end of a request.
    void endRequest();

private:
    double mStep = 0;
    double mTarget = 0;
    int mRequestsLeft = 0;
};

} // namespace q3
