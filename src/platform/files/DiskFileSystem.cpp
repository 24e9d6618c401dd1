/*
 * Carries out the file steps with POSIX calls and std::filesystem, and reports failures as a
 * FileError that names the action, the path and the system's message. Reading, writing and
 * flushing go through OpenFile, which owns one descriptor and gives it back even when an exception
 * passes. Reads and writes share transferAll, which carries on after short counts. Nothing is kept
 * between calls, so a durable replacement takes a write, a sync and a rename, in that order, from
 * the caller.
 */
#include "platform/files/DiskFileSystem.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace q3 {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;

// The default for `code` is evaluated at each call, so nothing that may change errno can come
// between the failed call and this one.
[[noreturn]] void throwFailure(std::string_view verb, std::string_view path, int code = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path, std::generic_category().message(code)));
}

class OpenFile {
public:
    /// Never blocks, so that a pipe in a file's place cannot hang the game.
    OpenFile(const std::string& path, int flags)
        : mDescriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode)) {
        if (mDescriptor < 0)
            throwFailure("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // After close() the descriptor is -1. Closing the old number again could hit a file opened
    // since under the same number.
    ~OpenFile() {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }

    [[nodiscard]] int descriptor() const { return mDescriptor; }
    /// Some file systems only tell of a failed write here.
    [[nodiscard]] bool close() { return ::close(std::exchange(mDescriptor, -1)) == 0; }

private:
    int mDescriptor;
};

/// Repeats a read or a write until all the bytes are through.
template <class Transfer, class Byte>
void transferAll(Transfer transfer, const OpenFile& file, std::span<Byte> bytes, std::string_view verb,
                 std::string_view path) {
    while (!bytes.empty()) {
        const ssize_t count = transfer(file.descriptor(), bytes.data(), bytes.size());
        // A short count moves the span on: with 4 of 10 bytes through, the next call gets the last
        // 6. EINTR leaves the span alone and tries again. A count of 0, as when a file shrank
        // after it was measured, sets no errno, so EIO stands for it.
        if (count > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            throwFailure(verb, path, count == 0 ? EIO : errno);
    }
}

} // namespace

bool DiskFileSystem::exists(const std::string& path) {
    // A missing path gives false without an error. Other failures have to throw, or they would
    // pass for "missing".
    std::error_code error;
    const bool found = fs::exists(path, error);
    if (error)
        throwFailure("look for", path, error.value());
    return found;
}

std::vector<std::string> DiskFileSystem::list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored))
            names.push_back(entry->path().filename().string());
    }
    // A failed step also ends the loop, so only this check tells a broken listing from a finished
    // one.
    if (error)
        throwFailure("list", folder, error.value());
    return names;
}

Bytes DiskFileSystem::read(const std::string& path, std::size_t maxSize) {
    const OpenFile file(path, O_RDONLY);
    struct stat status {};
    // Asks the open descriptor rather than the path, so that the size belongs to the very file
    // that is read.
    if (::fstat(file.descriptor(), &status) != 0)
        throwFailure("read", path);
    if (!S_ISREG(status.st_mode))
        throw FileError(fmt::format("Cannot read {}: not a file", path));
    // Checked before the buffer is allocated; a file of exactly `maxSize` bytes passes. The
    // comparison is right for a signed and an unsigned number.
    if (std::cmp_greater(status.st_size, maxSize))
        throwFailure("read", path, EFBIG);
    Bytes contents(static_cast<std::size_t>(status.st_size));
    transferAll(::read, file, std::span(contents), "read", path);
    return contents;
}

void DiskFileSystem::createFolder(const std::string& path) {
    if (exists(path))
        return;
    // A bare name such as "saves" has an empty parent, which stands for the current folder.
    const fs::path parent = fs::path(path).parent_path();
    const std::string parentPath = parent.empty() ? "." : parent.string();
    // The parent of "/" is "/" itself, so without this test the recursion would not end there.
    if (parentPath != path)
        createFolder(parentPath);
    // EEXIST means that something else made the folder after the check above.
    if (::mkdir(path.c_str(), kNewFolderMode) != 0 && errno != EEXIST)
        throwFailure("create", path);
    // The files in a new folder are only as durable as its own name.
    sync(parentPath);
}

void DiskFileSystem::write(const std::string& path, ByteView contents) {
    // Opening already empties an existing file. With O_NOFOLLOW a symbolic link at `path` is a
    // failure, instead of leading the write elsewhere.
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    transferAll(::write, file, contents, "write", path);
    if (!file.close())
        throwFailure("write", path);
}

void DiskFileSystem::sync(const std::string& path) {
    // Read access is enough for fsync, and a folder cannot be opened for writing.
    const OpenFile file(path, O_RDONLY);
    // EINVAL: this file system has nothing to flush.
    if (::fsync(file.descriptor()) != 0 && errno != EINVAL)
        throwFailure("flush", path);
}

void DiskFileSystem::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throwFailure("replace", to);
}

void DiskFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throwFailure("delete", path);
}

} // namespace q3
