#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scope.h"
#include "engine/time/Ease.h"

#include <functional>
#include <vector>

namespace q3 {
class DisplayObject;
} // namespace q3

namespace q3::yellow {

/// The two sets of pictures of a beetle's chamber, one for each mode, which a change of mode cross-fades in
/// two stages: the coming set fades in over the going one, then the going one fades out beneath it.
/// One change at a time: a new one takes over from one under way, whose later steps never run.
class TwinFade {
public:
    enum class Set { Normal, Psycho };

    /// One stage: how long and how it eases, and what else takes its value.
    struct Stage {
        double seconds;
        Ease ease;
        std::function<void(double)> also = {};
    };

    explicit TwinFade(Scope& owner) : mOwner(owner) {}

    [[nodiscard]] std::vector<Ref<DisplayObject>>& members(Set set) {
        return set == Set::Normal ? mNormal : mPsycho;
    }
    void setAlpha(Set set, double alpha);

    /// `coming` fades in from 0 to 1 by `in`, the other set out from 1 to 0 by `out`, and then `done` runs.
    void change(Set coming, Stage in, Stage out, std::function<void()> done);
    void stop();
    [[nodiscard]] bool running() const { return mStage.active(); }

private:
    void run(Set set, Stage stage, double from, double to, std::function<void()> then);

    Scope& mOwner;
    std::vector<Ref<DisplayObject>> mNormal;
    std::vector<Ref<DisplayObject>> mPsycho;
    TaskHandle mStage;
};

} // namespace q3::yellow
