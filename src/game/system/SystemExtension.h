#pragma once

#include "engine/core/Signal.h"

#include <string>
#include <string_view>

namespace q3 {

class Window;
enum class Answer;

/// What the game asks of the device: the screen kept awake, native dialogs and their texts.
class SystemExtension {
public:
    /// `answers` carries the replies to the window's dialogs.
    SystemExtension(Window& window, Signal<Answer>& answers);

    void keepAwake(bool awake);
    /// The text behind a resource id; an unknown id stands for itself.
    [[nodiscard]] static std::string_view getResourceString(std::string_view id);

    /// Asks a question and returns at once; false while another dialog is open.
    bool showAlertDialog(std::string_view title, std::string_view message = {});
    /// The answer to `showAlertDialog`: "yes" or "no".
    Signal<std::string_view> onAlertDialog;

    /// Offers to open an http or https address; false for any other, and while another dialog is open.
    /// `messageRes` is "visitWebsite" or "visitGame".
    bool visitURLDialog(std::string_view url, std::string_view messageRes, std::string_view nameRes = {});

private:
    void onAnswer(Answer answer);

    Window& mWindow;
    /// The address that the open dialog offers; empty for an alert.
    std::string mOfferedUrl;
    Scope mScope;
};

} // namespace q3
