#pragma once

#include "platform/Pixels.h"

#include <variant>

namespace q3 {

/// The keys that the game knows. `Back` is a device's back key.
enum class Key { Escape, Back, Zero, F, Space, PageUp, PageDown, Left, Up, Right, Down };

enum class PointerAction { Press, Move, Release };

/// The mouse is pointer 0; fingers count from 1.
inline constexpr int kMousePointer = 0;

/// The position is in the pixels of `Window::size()`. The mouse also moves while it is not pressed.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    double x = 0;
    double y = 0;
    int id = kMousePointer;
};

/// Three lines a notch, positive away from the player.
struct WheelEvent {
    int lines = 0;
};

/// A key went down or repeats.
struct KeyEvent {
    Key key;
};

struct ResizeEvent {
    PixelSize size;
};

/// The answer to `Window::askYesNo`. Closing the dialog counts as no.
enum class Answer { No, Yes };

enum class WindowNotice {
    Minimized,
    Restored,
    FocusLost,
    /// The close button, SIGINT or SIGTERM.
    CloseRequested,
    /// The GPU's context is gone, and everything in it.
    ContextLost,
};

using WindowEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, ResizeEvent, Answer, WindowNotice>;

} // namespace q3
