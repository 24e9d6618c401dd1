/*
 * Stamps messages with the clock's time for whoever listens.
 */
#include "engine/core/Log.h"

#include "platform/Clock.h"

namespace q3 {

void Debug::logMessage(std::string_view message) {
    if (message.empty() || !logged.hasListeners())
        return;
    // A message with its own bracket follows the stamp without a space: "[5][a]", but "[5] a".
    const bool tagged = message.starts_with('[');
    logged.emit(fmt::format("[{}]{}{}", static_cast<long long>(mClock.nowMs()), tagged ? "" : " ", message));
}

void log(std::string_view message) {
    if (Debug::exists())
        Debug::instance().logMessage(message);
}

} // namespace q3
