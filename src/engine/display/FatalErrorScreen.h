#pragma once

#include "engine/display/Container.h"
#include "platform/Pixels.h"

namespace q3 {

/// Covers the screen with the message of an error that the game cannot get past.
class FatalErrorScreen final : public Container {
public:
    FatalErrorScreen(std::string_view message, PixelSize size);

    [[nodiscard]] const std::string& message() const { return mMessage; }

private:
    std::string mMessage;
};

} // namespace q3
