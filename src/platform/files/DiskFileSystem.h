/*
 * Declares the file system whose steps act on the real disk. It has no fields, so every call
 * starts afresh from what the disk holds at that moment.
 */
#pragma once

#include "platform/files/FileSystem.h"

namespace q3 {

/// The machine's real files.
class DiskFileSystem final : public FileSystem {
public:
    bool exists(const std::string& path) override;
    std::vector<std::string> list(const std::string& folder) override;
    Bytes read(const std::string& path, std::size_t maxSize) override;
    void createFolder(const std::string& path) override;
    void write(const std::string& path, ByteView contents) override;
    void sync(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
};

} // namespace q3
