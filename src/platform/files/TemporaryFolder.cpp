/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it with the
 * object, ignoring failures because a destructor must not throw.
 */
#include "platform/files/TemporaryFolder.h"

#include "platform/files/FileSystem.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace q3 {

TemporaryFolder::TemporaryFolder()
    : mPath((std::filesystem::temp_directory_path() / "quenlith-XXXXXX").string()) {
    // mkdtemp writes the final name over the X's in mPath itself.
    if (!::mkdtemp(mPath.data()))
        throw FileError(fmt::format("Cannot create {}: {}", mPath, std::strerror(errno)));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

} // namespace q3
