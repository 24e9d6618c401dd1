#pragma once

#include <stdexcept>

namespace q3 {

/// The machine cannot do what was asked. The message is fit to show to a player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace q3
