#pragma once

#include <string>

namespace q3 {

/// A fresh, private folder on disk that goes away with this object, contents and all.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

} // namespace q3
