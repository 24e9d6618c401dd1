#include "fuzz/FuzzTarget.h"
#include "platform/files/DataFolder.h"
#include "platform/files/DiskFileSystem.h"

#include <fmt/core.h>

#include <cstdlib>

/// Stands in for libFuzzer: runs the target on each file of one folder, which must have some.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: {} FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    q3::DiskFileSystem disk;
    const q3::DataFolder fixtures(disk, argv[1]);
    const std::vector<std::string> names = fixtures.list();
    for (const std::string& name : names) {
        fmt::print(stderr, "{}\n", name);
        const q3::Bytes input = fixtures.read(name);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return names.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
