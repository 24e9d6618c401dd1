/*
 * Stands in for a real window: events wait in a queue, cursors and opened URLs are merely
 * recorded, and a question stays open until answer() closes it and queues the reply as an event.
 */
#include "platform/headless/HeadlessWindow.h"

#include "platform/PlatformError.h"

namespace q3 {

std::optional<WindowEvent> HeadlessWindow::pollEvent() {
    if (mEvents.empty())
        return std::nullopt;
    const WindowEvent event = mEvents.front();
    mEvents.pop_front();
    // The size changes when the event is taken, not when it is posted, so size() agrees with what
    // the reader has seen so far.
    if (const auto* resize = std::get_if<ResizeEvent>(&event))
        mSize = resize->size;
    return event;
}

void HeadlessWindow::registerCursor(std::string_view name, const CursorImage& image) {
    mCursorImages.insert_or_assign(std::string(name), image);
}

const CursorImage* HeadlessWindow::cursorImage(std::string_view name) const {
    const auto found = mCursorImages.find(name);
    return found == mCursorImages.end() ? nullptr : &found->second;
}

bool HeadlessWindow::askYesNo(std::string_view title, std::string_view message) {
    // One dialog at a time: a second question is refused and the first stays.
    if (mQuestion)
        return false;
    mQuestion = Question{std::string(title), std::string(message)};
    return true;
}

void HeadlessWindow::answer(Answer answer) {
    if (!mQuestion)
        throw PlatformError("There is no dialog to answer");
    mQuestion.reset();
    post(answer);
}

bool HeadlessWindow::openUrl(std::string_view url) {
    mOpenedUrls.emplace_back(url);
    return true;
}

} // namespace q3
