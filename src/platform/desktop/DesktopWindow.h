/*
 * Defines the SDL window, which leaves cursors, events and dialogs to a helper each and shares its
 * GL window through `glWindow`.
 */
#pragma once

#include "platform/Window.h"
#include "platform/desktop/DialogProcess.h"
#include "platform/desktop/SdlCursors.h"
#include "platform/desktop/SdlEvents.h"
#include "platform/gl/GlWindow.h"

namespace q3 {

class DesktopWindow final : public Window {
public:
    explicit DesktopWindow(const std::string& title);

    // In pixels, not the window system's units, which differ on a scaled display.
    [[nodiscard]] PixelSize size() const override { return metrics().pixels; }
    [[nodiscard]] DeviceFacts deviceFacts() const override;
    [[nodiscard]] DisplayState displayState() const override;
    void setDisplayState(DisplayState state) override;
    std::optional<WindowEvent> pollEvent() override;
    void registerCursor(std::string_view name, const CursorImage& image) override {
        mCursors.add(name, image);
    }
    void setCursor(std::string_view name) override { mCursors.select(name); }
    bool askYesNo(std::string_view title, std::string_view message) override;
    void setKeepAwake(bool awake) override;
    bool openUrl(std::string_view url) override;

    [[nodiscard]] const std::shared_ptr<GlWindow>& glWindow() const { return mWindow; }

private:
    [[nodiscard]] WindowMetrics metrics() const;

    // Must stay the first member: its constructor forks, which has to happen before `mWindow`
    // starts SDL's video.
    DialogProcess mDialogs;
    std::shared_ptr<GlWindow> mWindow;
    // Declared after `mWindow`, so the cursors are destroyed before this class lets go of the
    // window.
    SdlCursors mCursors;
    SdlEvents mEvents;
};

} // namespace q3
