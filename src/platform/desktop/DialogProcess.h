#pragma once

#include "platform/WindowEvent.h"

#include <optional>
#include <string_view>

namespace q3 {

/// Shows yes/no dialogs from a child process. SDL's message box blocks its thread, shares state with the
/// game's window and cannot be closed from outside; in a process of its own none of that matters. Make it
/// before SDL's video system and before any thread.
class DialogProcess {
public:
    DialogProcess();
    DialogProcess(const DialogProcess&) = delete;
    DialogProcess& operator=(const DialogProcess&) = delete;
    /// Also closes a dialog that is still open.
    ~DialogProcess();

    /// False while a dialog is open.
    bool ask(std::string_view title, std::string_view message);
    std::optional<Answer> pollAnswer();

private:
    int mChild = -1;
    int mSocket = -1;
    bool mAsking = false;
};

} // namespace q3
