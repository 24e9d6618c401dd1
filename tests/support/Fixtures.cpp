/*
 * Reads a test's data file from disk, by its path under `QUENLITH_TESTS_DIR`.
 */
#include "support/Fixtures.h"

#include "platform/files/DataFolder.h"
#include "platform/files/DiskFileSystem.h"

namespace q3 {

Bytes readFixture(std::string_view path) {
    DiskFileSystem disk;
    return DataFolder(disk, QUENLITH_TESTS_DIR).read(path);
}

} // namespace q3
