#pragma once

#include "platform/files/FileSystem.h"

#include <map>

namespace q3 {

/// Files in memory, for tests. A folder exists for as long as some file lies in it.
class MemoryFileSystem : public FileSystem {
public:
    bool exists(const std::string& path) override;
    std::vector<std::string> list(const std::string& folder) override;
    Bytes read(const std::string& path, std::size_t maxSize) override;
    void createFolder(const std::string&) override {}
    void write(const std::string& path, ByteView contents) override;
    void sync(const std::string&) override {}
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

    /// Every file by its path.
    [[nodiscard]] const std::map<std::string, Bytes>& contents() const { return mFiles; }

private:
    std::map<std::string, Bytes> mFiles;
};

} // namespace q3
