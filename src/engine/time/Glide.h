#pragma once

#include "engine/core/Scope.h"
#include "engine/time/Ease.h"

#include <functional>

namespace q3 {

class GlideJob;
class Tweenable;

/// A number eased from one value to another through the frame scheduler, started again and again without
/// allocating: for the idle motions that a scene keeps going while it runs. Starting it while it glides
/// starts it over.
class Glide {
public:
    /// `apply` gets the value at every step; `done` runs once the goal is reached, never when cancelled.
    Glide(std::function<void(double)> apply, std::function<void()> done);
    Glide(const Glide&) = delete;
    Glide& operator=(const Glide&) = delete;
    ~Glide();

    /// Unless `owner` closes first. With a `target` it counts among that one's tweens, whose
    /// `removeTweens()` cancels it.
    void start(Scope& owner, double from, double to, double seconds, Ease ease, Tweenable* target = nullptr);
    void cancel();
    [[nodiscard]] bool running() const;

private:
    Ref<GlideJob> mJob;
};

} // namespace q3
