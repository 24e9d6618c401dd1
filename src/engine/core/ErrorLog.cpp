#include "engine/core/ErrorLog.h"

#include "engine/core/Error.h"

namespace q3 {

namespace {

/// A handler that fails on every frame must not fill the memory.
constexpr std::size_t kMaxMessages = 100;

} // namespace

void ErrorLog::add(std::string_view message) {
    if (mMessages.size() < kMaxMessages)
        mMessages.emplace_back(message);
}

void reportError(std::string_view message) {
    fmt::print(stderr, "error: {}\n", message);
    if (ErrorLog::exists())
        ErrorLog::instance().add(message);
}

} // namespace q3
