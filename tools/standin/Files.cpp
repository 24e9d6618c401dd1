/*
 * Reads and writes whole files as raw bytes, and fails with the path.
 */
#include "Files.h"

#include "engine/core/Error.h"

#include <filesystem>
#include <fstream>

namespace q3::standin {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        fail("{}: cannot be read", path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const std::string& path, ByteView data) {
    // A bare file name has no parent path, so it is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so a late write error still reaches the check below.
    file.close();
    if (!file)
        fail("{}: cannot be written", path);
}

} // namespace q3::standin
