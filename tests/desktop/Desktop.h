#pragma once

#include "desktop/Process.h"
#include "engine/core/Geometry.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/image/Bitmap.h"

#include <functional>
#include <string_view>

namespace q3 {

/// An X server of its own with a window manager, and a person's hands and eyes on it.
class Desktop {
public:
    explicit Desktop(PixelSize screen);

    /// What DISPLAY names it by.
    [[nodiscard]] std::string display() const { return ":" + mDisplay; }
    /// Goes before a command that is to use this desktop.
    [[nodiscard]] std::string environment() const { return "env DISPLAY=" + display() + " "; }
    /// The inside of the window of that title, on the screen; empty when there is none.
    [[nodiscard]] Rect window(std::string_view title) const;
    void resize(std::string_view title, PixelSize size) const;
    void click(Point onScreen) const;
    void key(std::string_view name) const;
    [[nodiscard]] Bitmap screenshot() const;

private:
    std::string run(const std::string& command) const {
        return outputOf(environment() + command + " 2>/dev/null");
    }

    TemporaryFolder mFolder;
    Process mServer;
    std::string mDisplay;
    std::optional<Process> mWindowManager;
};

/// Polls in real time, patiently enough for a busy machine. Throws when the condition never holds.
void waitInRealTime(std::string_view what, const std::function<bool()>& condition);

} // namespace q3
