/*
 * Passes the game's requests on to the window and the overlay, and turns engine events into
 * signals for the game. Both kinds of dialog are answered by the same event, so mOfferedUrl tells
 * them apart: visitURLDialog() sets it once its dialog is open, and onAnswer() takes it out again.
 */
#include "game/system/SystemExtension.h"

#include "engine/Engine.h"
#include "engine/display/Discard.h"
#include "engine/time/Delay.h"
#include "game/system/Notice.h"
#include "platform/Window.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kShortToastMs = 2000;
constexpr double kLongToastMs = 4000;

constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"quitQuestion", "Do you want to quit the game?"},
    {"visitWebsite", "Do you want to visit this website?"},
    {"visitGame", "Do you want to visit this game's page?"},
};

bool isWebAddress(std::string_view url) {
    const bool printable = std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; });
    return printable && (url.starts_with("http://") || url.starts_with("https://"));
}

} // namespace

SystemExtension::SystemExtension(Engine& engine) : mEngine(engine), mWindow(engine.platform().window) {
    engine.dialogAnswered.connect(mScope, [this](Answer answer) { onAnswer(answer); });
    engine.deactivated.connect(mScope, [this] { onStateChanged.emit("background"); });
    engine.activated.connect(mScope, [this] { onStateChanged.emit("foreground"); });
}

SystemExtension::~SystemExtension() {
    // The toast is a child of the engine's overlay, not of this object, and its timer calls back
    // into this object.
    removeToast();
}

void SystemExtension::systemLog(std::string_view message) {
    fmt::print(stderr, "{}: {}\n", EXT_CONTEXT_ID, message);
}

void SystemExtension::keepAwake(bool awake) {
    mWindow.setKeepAwake(awake);
}

std::string_view SystemExtension::getResourceString(std::string_view id) {
    for (const auto& [key, text] : kTexts)
        if (key == id)
            return text;
    return id;
}

void SystemExtension::showToast(std::string_view message, Toast length) {
    removeToast();
    mToast = mEngine.overlay().emplaceChild<Notice>(message);
    // The timer hangs on the toast's own scope instead of mScope, because a timer that outlived
    // its toast would take away the next one too early.
    setTimeout(mToast->scope(), length == Toast::Long ? kLongToastMs : kShortToastMs,
               [this] { removeToast(); });
}

void SystemExtension::removeToast() {
    discard(mToast);
}

bool SystemExtension::showAlertDialog(std::string_view title, std::string_view message) {
    return mWindow.askYesNo(title, message);
}

bool SystemExtension::visitURLDialog(std::string_view url, std::string_view messageRes,
                                     std::string_view nameRes) {
    if (!isWebAddress(url))
        return false;
    const std::string message =
        nameRes.empty() ? std::string(url) : fmt::format("{}\n{}", getResourceString(nameRes), url);
    if (!mWindow.askYesNo(getResourceString(messageRes), message))
        return false;
    // Stored only after the dialog has opened, so a refused request leaves the address of the
    // dialog already on screen as it was.
    mOfferedUrl = url;
    return true;
}

void SystemExtension::onAnswer(Answer answer) {
    // The member is emptied before anything is emitted, so a listener that opens another dialog
    // from onAlertDialog does not have its state overwritten afterwards.
    const std::string url = std::exchange(mOfferedUrl, {});
    if (url.empty())
        onAlertDialog.emit(answer == Answer::Yes ? "yes" : "no");
    else if (answer == Answer::Yes && !mWindow.openUrl(url))
        reportError(fmt::format("Cannot open {}", url));
}

} // namespace q3
