#pragma once

#include "platform/Bytes.h"
#include "platform/PlatformError.h"

#include <cstddef>
#include <string>
#include <vector>

namespace q3 {

/// A file operation failed. The message names the file and the cause.
class FileError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

/// The single steps that the folders are built from, so that a test can fail or stop at each of them.
/// Paths are whole and unchecked: game code goes through `DataFolder` and `StorageFolder`.
/// Every failure is a `FileError`.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    [[nodiscard]] virtual bool exists(const std::string& path) = 0;
    /// The names of the plain files directly inside, in any order.
    [[nodiscard]] virtual std::vector<std::string> list(const std::string& folder) = 0;
    /// Fails for a file of more than `maxSize` bytes.
    [[nodiscard]] virtual Bytes read(const std::string& path, std::size_t maxSize) = 0;

    /// Makes the folder and whichever of its parents are missing.
    virtual void createFolder(const std::string& path) = 0;
    /// Creates or overwrites in place: a failure may leave any part of the file behind.
    virtual void write(const std::string& path, ByteView contents) = 0;
    /// Returns once a file's contents, or a folder's names, would survive a power cut.
    virtual void sync(const std::string& path) = 0;
    /// Atomic; replaces whatever is at `to`.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// A file that is already gone is no failure.
    virtual void remove(const std::string& path) = 0;
};

} // namespace q3
