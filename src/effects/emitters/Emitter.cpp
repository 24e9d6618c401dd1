/*
 * Connects an emitter to a ticker that calls `advanceTime` until the scope closes.
 */
#include "effects/emitters/Emitter.h"

namespace q3 {

// `advanceTime` is pure virtual here, so no tick may arrive before the subclass is constructed.
Emitter::Emitter() : mTicker(*this, [this](double seconds) { advanceTime(seconds); }) {
    setTouchable(false);
    start();
}

void Emitter::dispose() {
    scope().close();
    DisplayObject::dispose();
}

} // namespace q3
