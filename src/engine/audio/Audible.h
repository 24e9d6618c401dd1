#pragma once

#include "engine/time/Glide.h"
#include "engine/time/Tweenable.h"

#include <functional>

namespace q3 {

/// Something with a volume that can be faded: a channel, or the sounds of a vector clip.
///
/// Fades are linear, run in the frame scheduler and belong to the mixer, so they outlive the scene that asked
/// for them. Each replaces the fade that ran before it; `removeTweens()` cancels it.
class Audible : public Tweenable {
public:
    Audible();
    ~Audible() override;

    [[nodiscard]] virtual double volume() const = 0;
    /// Leaves a running fade alone.
    virtual void setVolume(double volume) = 0;

    /// With 0 seconds the volume is set at once.
    void fadeTo(double volume, double seconds);
    /// Then calls `done`, unless the fade was cancelled or `owner` has closed. With 0 seconds that is at the
    /// scheduler's next step.
    void fadeTo(double volume, double seconds, Scope& owner, std::function<void()> done);

private:
    /// A fade without an end to call back, made with the sound so that fading allocates nothing.
    Glide mFade;
};

} // namespace q3
