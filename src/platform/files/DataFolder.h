#pragma once

#include "platform/files/FileSystem.h"

#include <limits>
#include <string_view>

namespace q3 {

/// A folder that can only be read. Names are relative ("rgba/Domek_A.lvl"); one that could lead out of
/// the folder is refused. Every failure is a `FileError`.
class DataFolder {
public:
    DataFolder(FileSystem& files, std::string root);

    /// Whether the folder itself is there.
    [[nodiscard]] bool exists() const;
    [[nodiscard]] bool contains(std::string_view name) const;
    /// The names of the files directly inside, sorted; none while the folder is missing.
    [[nodiscard]] std::vector<std::string> list() const;
    [[nodiscard]] Bytes read(std::string_view name,
                             std::size_t maxSize = std::numeric_limits<std::size_t>::max()) const;

    /// Where the folder is, for messages.
    [[nodiscard]] const std::string& root() const { return mRoot; }

protected:
    [[nodiscard]] std::string pathOf(std::string_view name) const;
    [[nodiscard]] FileSystem& files() const { return *mFiles; }

private:
    FileSystem* mFiles;
    std::string mRoot;
};

} // namespace q3
