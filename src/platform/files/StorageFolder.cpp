#include "platform/files/StorageFolder.h"

#include <fmt/core.h>

namespace q3 {

void StorageFolder::replace(std::string_view name, ByteView contents) {
    const std::string path = pathOf(name);
    // Always the same name, so that what a crash leaves behind is used up by the next attempt.
    const std::string draft = pathOf(fmt::format(".{}.partial", name));
    files().createFolder(root());
    try {
        files().write(draft, contents);
        files().sync(draft);
        files().rename(draft, path);
    } catch (const FileError&) {
        discard(draft);
        throw;
    }
    confirm();
}

void StorageFolder::remove(std::string_view name) {
    files().remove(pathOf(name));
}

void StorageFolder::discard(const std::string& path) {
    try {
        files().remove(path);
    } catch (const FileError&) {
        // The failure that led here is the one worth telling.
    }
}

void StorageFolder::confirm() {
    try {
        files().sync(root());
    } catch (const FileError& error) {
        throw UnconfirmedWrite(error.what());
    }
}

} // namespace q3
