#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/time/Ticker.h"

namespace q3 {

/// Particles that move a fixed step at every frame. An emitter runs from its construction, shown or not,
/// until it is disposed or its last handle is gone: its owner only puts it into a layer.
/// It has no bounds and takes no touches.
class Emitter : public DisplayObject {
public:
    /// Does nothing when it runs already, or was disposed.
    void start() { mTicker.start(scope()); }
    /// Freezes the particles where they are.
    void stop() { mTicker.stop(); }
    [[nodiscard]] bool running() const { return mTicker.running(); }

    void dispose() override;

protected:
    Emitter();

    /// One frame. The seconds only feed emission budgets.
    virtual void advanceTime(double seconds) = 0;

    /// The alpha of a particle at `time` of its life, from 0 to 1: a quick fade in and a long fade out.
    [[nodiscard]] static constexpr double fadeInAndOut(double time) {
        return time < 0.05 ? 20 * time : 1 - time;
    }

private:
    Ticker mTicker;
};

} // namespace q3
