#pragma once

#include "platform/WindowEvent.h"
#include "platform/image/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3 {

enum class DisplayState { Normal, FullScreen };

struct DeviceFacts {
    std::string operatingSystem = "Linux";
    /// The screen's density in dots per inch.
    double dpi = 96;
    /// Pixels to one unit of the window system: above 1 on a high-density screen.
    double contentScale = 1;
    /// The player's language, such as "en" or "cs".
    std::string language = "en";
};

/// A mouse cursor. With several frames it is animated.
struct CursorImage {
    std::vector<Bitmap> frames;
    int hotX = 0;
    int hotY = 0;
    double framesPerSecond = 0;
};

/// The game's window, its input and the few things that it asks of the desktop.
class Window {
public:
    virtual ~Window() = default;

    /// In real pixels, also on a high-density screen. Drawing and input both use these.
    [[nodiscard]] virtual PixelSize size() const = 0;
    [[nodiscard]] virtual DeviceFacts deviceFacts() const = 0;
    [[nodiscard]] virtual DisplayState displayState() const = 0;
    virtual void setDisplayState(DisplayState state) = 0;

    /// The next event, if there is one. The engine asks; game code listens to the engine.
    virtual std::optional<WindowEvent> pollEvent() = 0;

    /// Replaces an earlier cursor of that name.
    virtual void registerCursor(std::string_view name, const CursorImage& image) = 0;
    /// A name that is not registered shows the system's pointer.
    virtual void setCursor(std::string_view name) = 0;

    /// Opens a dialog and returns at once; the `Answer` comes as an event. False while another one is open.
    virtual bool askYesNo(std::string_view title, std::string_view message) = 0;
    /// Keeps the screen from going to sleep.
    virtual void setKeepAwake(bool awake) = 0;
    /// Hands an address to the player's browser. False when that failed.
    virtual bool openUrl(std::string_view url) = 0;
};

} // namespace q3
