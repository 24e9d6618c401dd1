#pragma once

#include "platform/Window.h"

#include <deque>
#include <map>

namespace q3 {

/// A window that nobody sees. Its owner plays the player: queues events, answers dialogs, reads the cursor.
class HeadlessWindow final : public Window {
public:
    struct Question {
        std::string title;
        std::string message;
    };

    explicit HeadlessWindow(PixelSize size) : mSize(size) {}

    [[nodiscard]] PixelSize size() const override { return mSize; }
    [[nodiscard]] DeviceFacts deviceFacts() const override { return mFacts; }
    [[nodiscard]] DisplayState displayState() const override { return mDisplayState; }
    void setDisplayState(DisplayState state) override { mDisplayState = state; }
    std::optional<WindowEvent> pollEvent() override;
    void registerCursor(std::string_view name, const CursorImage& image) override;
    void setCursor(std::string_view name) override { mCursor = name; }
    bool askYesNo(std::string_view title, std::string_view message) override;
    void setKeepAwake(bool awake) override { mKeptAwake = awake; }
    bool openUrl(std::string_view url) override;

    /// The engine takes the event at the start of its next step. A `ResizeEvent` also changes the size then.
    void post(const WindowEvent& event) { mEvents.push_back(event); }
    void setDeviceFacts(const DeviceFacts& facts) { mFacts = facts; }
    /// Closes the open dialog. Throws when there is none.
    void answer(Answer answer);

    /// The dialog that is open.
    [[nodiscard]] const std::optional<Question>& question() const { return mQuestion; }
    [[nodiscard]] const std::string& cursor() const { return mCursor; }
    /// Null when no cursor has that name.
    [[nodiscard]] const CursorImage* cursorImage(std::string_view name) const;
    [[nodiscard]] bool keptAwake() const { return mKeptAwake; }
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return mOpenedUrls; }

private:
    PixelSize mSize;
    DeviceFacts mFacts;
    DisplayState mDisplayState = DisplayState::Normal;
    std::deque<WindowEvent> mEvents;
    std::map<std::string, CursorImage, std::less<>> mCursorImages;
    std::string mCursor;
    std::optional<Question> mQuestion;
    std::vector<std::string> mOpenedUrls;
    bool mKeptAwake = false;
};

} // namespace q3
