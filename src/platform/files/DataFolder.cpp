/*
 * Reads files below a root folder through a `FileSystem`. `contains` and `read` go through
 * `pathOf`, which refuses names that could lead elsewhere before the file system is asked.
 */
#include "platform/files/DataFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace q3 {

namespace {

bool staysInside(std::string_view name) {
    using namespace std::string_view_literals;
    // The view's length keeps the zero byte in the search; a plain C string would end before it.
    if (name.find_first_of("\\\0"sv) != std::string_view::npos)
        return false;
    // The added slashes let one search find steps at either end: ".." becomes "/../", while an
    // empty name or one starting with a slash gives "//".
    const std::string steps = fmt::format("/{}/", name);
    return std::ranges::none_of(std::array{"//"sv, "/./"sv, "/../"sv},
                                [&](std::string_view step) { return steps.find(step) != std::string::npos; });
}

} // namespace

DataFolder::DataFolder(FileSystem& files, std::string root) : mFiles(&files), mRoot(std::move(root)) {}

bool DataFolder::exists() const {
    return mFiles->exists(mRoot);
}

bool DataFolder::contains(std::string_view name) const {
    return mFiles->exists(pathOf(name));
}

std::vector<std::string> DataFolder::list() const {
    if (!exists())
        return {};
    std::vector<std::string> names = mFiles->list(mRoot);
    std::ranges::sort(names);
    return names;
}

Bytes DataFolder::read(std::string_view name, std::size_t maxSize) const {
    return mFiles->read(pathOf(name), maxSize);
}

std::string DataFolder::pathOf(std::string_view name) const {
    if (!staysInside(name))
        throw FileError(fmt::format("\"{}\" is not a name inside {}", name, mRoot));
    return fmt::format("{}/{}", mRoot, name);
}

} // namespace q3
