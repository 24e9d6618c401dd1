#pragma once

#include "engine/core/Scope.h"

namespace q3 {

/// Something that tweens can have as their target. A tween keeps its target alive.
class Tweenable : public RefCounted {
public:
    /// Cancels every tween on this object, whoever owns it. Their completions do not run.
    void removeTweens() { mTweens.cancelAll(); }
    [[nodiscard]] bool hasTweens() const { return !mTweens.empty(); }

private:
    friend class Tween;
    friend class GlideJob;

    Scope mTweens;
};

} // namespace q3
