#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/time/Ease.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweenable.h"

#include <functional>
#include <vector>

namespace q3 {

class DisplayObject;

/// Moves numbers to their end values over time. It takes the start values when it first advances.
///
///     tween(scope, *clip, 0.5).alpha(0).scale(2).ease(Ease::Out).then([this] { leave(); });
///
/// To stop or reset one later, keep it as a `TaskHandle`: `mFade.replace(tween(...).alpha(1))`.
class Tween final : public Job {
public:
    static constexpr int kForever = 0;

    Tween(Scheduler& scheduler, Scope& owner, Tweenable* target, double seconds);

    // For a target that is a display object.
    Tween& x(double end);
    Tween& y(double end);
    Tween& position(Point end) { return x(end.x).y(end.y); }
    Tween& scaleX(double end);
    Tween& scaleY(double end);
    Tween& scale(double end) { return scaleX(end).scaleY(end); }
    Tween& rotation(double end);
    Tween& alpha(double end);
    /// For a quad or an image; red, green and blue move separately.
    Tween& color(Color end);

    /// Any number, by its getter and setter.
    Tween& to(std::function<double()> get, std::function<void(double)> set, double end);
    /// A variable that lives as long as the target or the owner.
    Tween& to(double& variable, double end);
    /// Calls `apply` with the value in between at every advance.
    Tween& value(double start, double end, std::function<void(double)> apply);

    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    /// Runs `times` times in all, or `kForever`.
    Tween& repeat(int times);
    /// Every second run goes backwards.
    Tween& reverse();
    /// Called after the values were set, at every advance.
    Tween& onUpdate(std::function<void()> action);
    /// Called once the last run is over, never when the tween is cancelled.
    Tween& then(std::function<void()> action);

private:
    struct Track {
        std::function<double()> get;
        std::function<void(double)> set;
        double end = 0;
        double start = 0;
    };

    /// Everything that may hold other objects, so that it can be let go of in one move.
    struct Work {
        Ref<Tweenable> target;
        std::vector<Track> tracks;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };

    using Getter = double (DisplayObject::*)() const;
    using Setter = void (DisplayObject::*)(double);

    Tween& property(Getter get, Setter set, double end);
    void advance(double seconds) override;
    void apply(Work& work, double ratio);
    void onCancelled() override;

    Work mWork;
    ScopeLink mPlaceOnTarget{this};
    double mDuration;
    double mTime = 0; ///< negative during the delay
    Ease mEase = Ease::Linear;
    int mRuns = 1;
    bool mReverse = false;
    bool mStarted = false;
};

/// Starts a tween in the frame scheduler. The reference is for setting it up at once.
Tween& tween(Scope& owner, Tweenable& target, double seconds);
/// The same without a target, for variables and functions.
Tween& tween(Scope& owner, double seconds);

} // namespace q3
