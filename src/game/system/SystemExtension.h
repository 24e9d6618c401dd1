#pragma once

#include "engine/core/Signal.h"

#include <string>
#include <string_view>

namespace q3 {

class DisplayObject;
class Engine;
class Window;
enum class Answer;

/// How long a toast stays.
enum class Toast { Short, Long };

/// What the game asks of the device: the screen kept awake, native dialogs and their texts.
class SystemExtension {
public:
    static constexpr std::string_view EXT_CONTEXT_ID = "tech.nimbrel.system";
    static constexpr std::string_view VERSION = "1.0.0";

    explicit SystemExtension(Engine& engine);
    ~SystemExtension();

    [[nodiscard]] static std::string_view version() { return VERSION; }
    /// On a desktop the native side is part of the program, and there is neither a device id nor an SDK
    /// level.
    [[nodiscard]] static std::string_view nativeVersion() { return VERSION; }
    [[nodiscard]] static std::string_view getDeviceId() { return {}; }
    [[nodiscard]] static int getSDKInt() { return 0; }
    /// One line on stderr, after the extension's id.
    static void systemLog(std::string_view message);

    /// The game's new state: "background" or "foreground".
    Signal<std::string_view> onStateChanged;

    void keepAwake(bool awake);
    /// The text behind a resource id; an unknown id stands for itself.
    [[nodiscard]] static std::string_view getResourceString(std::string_view id);

    /// Shows a message above everything for a few seconds, in place of the one before. It takes no touches.
    void showToast(std::string_view message, Toast length = Toast::Short);

    /// Asks a question and returns at once; false while another dialog is open.
    bool showAlertDialog(std::string_view title, std::string_view message = {});
    /// The answer to `showAlertDialog`: "yes" or "no".
    Signal<std::string_view> onAlertDialog;

    /// Offers to open an http or https address; false for any other, and while another dialog is open.
    /// `messageRes` is "visitWebsite" or "visitGame".
    bool visitURLDialog(std::string_view url, std::string_view messageRes, std::string_view nameRes = {});
    /// The same, since no address is opened without asking.
    bool navigateToURL(std::string_view url) { return visitURLDialog(url, "visitWebsite"); }

private:
    void onAnswer(Answer answer);
    void removeToast();

    Engine& mEngine;
    Window& mWindow;
    Ref<DisplayObject> mToast;
    /// The address that the open dialog offers; empty for an alert.
    std::string mOfferedUrl;
    Scope mScope;
};

} // namespace q3
