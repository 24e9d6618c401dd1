#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace q3 {

/// What the game throws: bad data, or a misuse that must not become undefined behaviour.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

/// Writes the message to stderr and to the current `ErrorLog`.
void reportError(std::string_view message);

/// Runs one handler. An error ends that handler and is reported; the caller goes on.
template <class Handler, class... Args>
void guarded(Handler&& handler, Args&&... args) {
    try {
        std::forward<Handler>(handler)(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        reportError(error.what());
    }
}

} // namespace q3
