#pragma once

#include "platform/WindowEvent.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace q3 {

/// The size of a window in the window system's units and in pixels.
struct WindowMetrics {
    PixelSize units;
    PixelSize pixels;
};

/// Turns SDL's events into ours.
class SdlEvents {
public:
    /// Nothing for an event that does not concern the game.
    std::optional<WindowEvent> translate(const SDL_Event& event, const WindowMetrics& metrics);

private:
    std::optional<WindowEvent> translateWindow(const SDL_WindowEvent& event, const WindowMetrics& metrics);
    std::optional<WindowEvent> translateFinger(const SDL_TouchFingerEvent& event, PointerAction action,
                                               PixelSize pixels);

    /// The fingers that are down; a finger's place here gives its small id.
    std::vector<std::optional<SDL_FingerID>> mFingers;
    bool mMinimized = false;
};

} // namespace q3
