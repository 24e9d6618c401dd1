/*
 * Keeps files as entries of one map from path to bytes and answers every step from it. Folders are
 * not stored but follow from the paths: "a/b" exists while some path starts with "a/b/". Paths are
 * compared as plain text, so "a//b" and "a/b" are different files.
 */
#include "platform/files/MemoryFileSystem.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace q3 {

bool MemoryFileSystem::exists(const std::string& path) {
    const std::string inside = path + '/';
    return std::ranges::any_of(
        mFiles, [&](const auto& file) { return file.first == path || file.first.starts_with(inside); });
}

std::vector<std::string> MemoryFileSystem::list(const std::string& folder) {
    const std::string inside = folder + '/';
    std::vector<std::string> names;
    for (const auto& [path, contents] : mFiles) {
        // For the folder "a", the path "a/x" is listed as "x", while "a/b/y" is left out for its
        // further slash.
        if (path.starts_with(inside) && path.find('/', inside.size()) == std::string::npos)
            names.push_back(path.substr(inside.size()));
    }
    return names;
}

Bytes MemoryFileSystem::read(const std::string& path, std::size_t maxSize) {
    const auto file = mFiles.find(path);
    if (file == mFiles.end())
        throw FileError(fmt::format("Cannot open {}: No such file or directory", path));
    if (file->second.size() > maxSize)
        throw FileError(fmt::format("Cannot read {}: File too large", path));
    return file->second;
}

void MemoryFileSystem::write(const std::string& path, ByteView contents) {
    mFiles[path].assign(contents.begin(), contents.end());
}

void MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    // Taking the entry out before `to` is assigned keeps the file when both paths are the same.
    auto file = mFiles.extract(from);
    if (!file)
        throw FileError(fmt::format("Cannot replace {}: No such file or directory", to));
    mFiles[to] = std::move(file.mapped());
}

void MemoryFileSystem::remove(const std::string& path) {
    mFiles.erase(path);
}

} // namespace q3
