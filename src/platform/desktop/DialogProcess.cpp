/*
 * Forks a child that shows yes/no boxes and talks to it over a socket pair. `ask` sends one
 * request and sets `mAsking`; the child blocks in `serve` until the box is answered and sends an
 * `Answer` back; `pollAnswer` picks it up without waiting and clears the flag. One dialog is in
 * play at a time, so a reply needs no id.
 */
#include "platform/desktop/DialogProcess.h"

#include "platform/PlatformError.h"

#include <SDL.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace q3 {
namespace {

/// A request is the title, a zero byte and the message; the reply is one `Answer`.
constexpr std::size_t kMaxRequest = 4096;

Answer showDialog(const char* title, const char* message) {
    constexpr std::array<SDL_MessageBoxButtonData, 2> kButtons{{
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(Answer::No), "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, int(Answer::Yes), "Yes"},
    }};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .title = title,
                                 .message = *message ? message : title,
                                 .numbuttons = int(kButtons.size()),
                                 .buttons = kButtons.data()};
    int button = -1;
    // A box that fails to show, or is closed without a choice, counts as No.
    return SDL_ShowMessageBox(&box, &button) == 0 && button == int(Answer::Yes) ? Answer::Yes : Answer::No;
}

[[noreturn]] void serve(int socket) {
    while (true) {
        // The two spare zero bytes end the title and give an empty message even when 4096 bytes
        // arrive with no zero among them.
        std::array<char, kMaxRequest + 2> request{};
        // Zero means the game has closed its end or died. `_exit` skips the exit handlers
        // inherited from the game.
        if (recv(socket, request.data(), kMaxRequest, 0) <= 0)
            _exit(0);
        const char* title = request.data();
        const Answer answer = showDialog(title, title + std::strlen(title) + 1);
        send(socket, &answer, sizeof answer, MSG_NOSIGNAL);
    }
}

[[noreturn]] void throwCannotStart() {
    throw PlatformError(std::string("Cannot start the process that shows dialogs: ") + std::strerror(errno));
}

} // namespace

DialogProcess::DialogProcess() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throwCannotStart();
    mChild = fork();
    if (mChild == 0) {
        close(ends[0]);
        serve(ends[1]);
    }
    close(ends[1]);
    mSocket = ends[0];
    if (mChild < 0) {
        close(mSocket);
        throwCannotStart();
    }
    // SDL forks once more to show the box; a process group lets us end both.
    setpgid(mChild, mChild);
}

DialogProcess::~DialogProcess() {
    close(mSocket);
    // A negative id signals the whole group, including the process that SDL forks for the box.
    kill(-mChild, SIGKILL);
    waitpid(mChild, nullptr, 0);
}

bool DialogProcess::ask(std::string_view title, std::string_view message) {
    if (mAsking)
        return false;
    const std::string request = std::string(title) + '\0' + std::string(message);
    mAsking = send(mSocket, request.data(), request.size(), MSG_NOSIGNAL) > 0;
    return mAsking;
}

std::optional<Answer> DialogProcess::pollAnswer() {
    Answer answer = Answer::No; // Also when the child has died.
    // EAGAIN means the dialog is still open. An end of stream or another error falls through and
    // gives No.
    if (!mAsking || (recv(mSocket, &answer, sizeof answer, MSG_DONTWAIT) < 0 && errno == EAGAIN))
        return std::nullopt;
    mAsking = false;
    return answer;
}

} // namespace q3
