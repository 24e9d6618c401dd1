#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace q3 {

/// A shell command that runs beside the test, and is killed with this object at the latest.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void terminate() const;
    /// Empty while it runs; -1 when a signal ended it.
    std::optional<int> exitCode();

private:
    pid_t mId;
    std::optional<int> mExitCode;
};

/// Runs a shell command to its end and gives what it printed.
std::string outputOf(const std::string& command);

} // namespace q3
