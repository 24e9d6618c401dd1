/*
 * Starts shell commands, either beside the caller or to their end for their output. `Process`
 * forks, and its destructor asks the child to stop, waits about five seconds at most and then
 * kills it. `exitCode` reaps the child and keeps the result, since an ended process can be waited
 * for just once.
 */
#include "desktop/Process.h"

#include "engine/core/Error.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace q3 {

Process::Process(const std::string& command) {
    // `exec` puts the command in the shell's place, so `mId` is the command's own and signals
    // reach it.
    const std::string line = "exec " + command;
    mId = fork();
    if (mId < 0)
        fail("Cannot start {}", command);
    if (mId == 0) {
        // The child gets SIGTERM if the test dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
}

Process::~Process() {
    constexpr int kPolls = 500;
    if (!exitCode())
        terminate();
    for (int poll = 0; poll < kPolls && !exitCode(); ++poll)
        usleep(10'000);
    if (!exitCode()) {
        kill(mId, SIGKILL);
        waitpid(mId, nullptr, 0);
    }
}

void Process::terminate() const {
    kill(mId, SIGTERM);
}

std::optional<int> Process::exitCode() {
    if (int status = 0; !mExitCode && waitpid(mId, &status, WNOHANG) == mId)
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return mExitCode;
}

std::string outputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char chunk[4096];
    while (const std::size_t size = pipe ? std::fread(chunk, 1, sizeof chunk, pipe.get()) : 0)
        output.append(chunk, size);
    return output;
}

} // namespace q3
