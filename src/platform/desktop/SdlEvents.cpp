/*
 * Turns each SDL event into at most one event for the game. `translate` picks a helper by type;
 * keys, wheel and mouse need just the event and the window's metrics, while window and finger
 * events also depend on what came before. `mMinimized` drops repeated notices, and `mFingers` maps
 * SDL's finger ids to small pointer ids. Positions come out in pixels, whether SDL gives units or
 * fractions.
 */
#include "platform/desktop/SdlEvents.h"

#include <algorithm>
#include <utility>

namespace q3 {
namespace {

constexpr int kLinesPerNotch = 3;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Back},
    {SDLK_0, Key::Zero},        {SDLK_KP_0, Key::Zero},
    {SDLK_f, Key::F},           {SDLK_SPACE, Key::Space},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left},     {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},   {SDLK_DOWN, Key::Down},
};

std::optional<WindowEvent> translateKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys)
        if (code == event.keysym.sym)
            return KeyEvent{key};
    return std::nullopt;
}

/// Where the system reverses the wheel for the player, SDL reports it reversed too.
std::optional<WindowEvent> translateWheel(const SDL_MouseWheelEvent& event) {
    if (event.y == 0)
        return std::nullopt;
    // A flipped event with y = -1 counts as 1 notch away from the player, so 3 lines.
    const int away = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    return WheelEvent{away * kLinesPerNotch};
}

PointerEvent mouseEvent(PointerAction action, int x, int y, const WindowMetrics& metrics) {
    // With 800 units over 1600 pixels, x = 100 becomes 200. The conversion to double comes first
    // so that fractions survive.
    return {action, double(x) * metrics.pixels.width / metrics.units.width,
            double(y) * metrics.pixels.height / metrics.units.height};
}

std::optional<WindowEvent> translateButton(const SDL_MouseButtonEvent& event, PointerAction action,
                                           const WindowMetrics& metrics) {
    if (event.button != SDL_BUTTON_LEFT)
        return std::nullopt;
    return mouseEvent(action, event.x, event.y, metrics);
}

} // namespace

std::optional<WindowEvent> SdlEvents::translate(const SDL_Event& event, const WindowMetrics& metrics) {
    switch (event.type) {
    case SDL_QUIT: return WindowNotice::CloseRequested;
    case SDL_RENDER_DEVICE_RESET: return WindowNotice::ContextLost;
    case SDL_WINDOWEVENT: return translateWindow(event.window, metrics);
    case SDL_KEYDOWN: return translateKey(event.key);
    case SDL_MOUSEWHEEL: return translateWheel(event.wheel);
    case SDL_MOUSEMOTION: return mouseEvent(PointerAction::Move, event.motion.x, event.motion.y, metrics);
    case SDL_MOUSEBUTTONDOWN: return translateButton(event.button, PointerAction::Press, metrics);
    case SDL_MOUSEBUTTONUP: return translateButton(event.button, PointerAction::Release, metrics);
    case SDL_FINGERDOWN: return translateFinger(event.tfinger, PointerAction::Press, metrics.pixels);
    case SDL_FINGERMOTION: return translateFinger(event.tfinger, PointerAction::Move, metrics.pixels);
    case SDL_FINGERUP: return translateFinger(event.tfinger, PointerAction::Release, metrics.pixels);
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> SdlEvents::translateWindow(const SDL_WindowEvent& event,
                                                      const WindowMetrics& metrics) {
    switch (event.event) {
    // The event itself carries units, so the pixel size comes from the metrics.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeEvent{metrics.pixels};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowNotice::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // Both events may come for one minimising, so the second is dropped.
        if (!std::exchange(mMinimized, true))
            return WindowNotice::Minimized;
        return std::nullopt;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Likewise, a window shown or maximised without having been minimised reports nothing.
        if (std::exchange(mMinimized, false))
            return WindowNotice::Restored;
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> SdlEvents::translateFinger(const SDL_TouchFingerEvent& event, PointerAction action,
                                                      PixelSize pixels) {
    // Fingers A and B get places 0 and 1. When A lifts, place 0 is emptied but not erased, so B
    // keeps its id, and the next finger down takes place 0.
    auto place = std::ranges::find(mFingers, std::optional(event.fingerId));
    if (place == mFingers.end()) {
        // A move or release without a known press has no place to refer to, and must not take one.
        if (action != PointerAction::Press)
            return std::nullopt;
        place = std::ranges::find(mFingers, std::optional<SDL_FingerID>());
        if (place == mFingers.end())
            place = mFingers.emplace(place);
    }
    *place = action == PointerAction::Release ? std::nullopt : std::optional(event.fingerId);
    // SDL gives touch positions as fractions of the window: 0.5 of 1600 pixels is 800. Ids start
    // one above `kMousePointer`, so no finger passes for the mouse.
    return PointerEvent{action, double(event.x) * pixels.width, double(event.y) * pixels.height,
                        kMousePointer + 1 + int(place - mFingers.begin())};
}

} // namespace q3
