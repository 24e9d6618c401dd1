#include "game/saves/SlotFiles.h"

#include "platform/files/StorageFolder.h"
#include "state/save/SaveFormat.h"

#include <fmt/core.h>

#include <algorithm>

namespace q3 {

namespace {

/// Leaves room for a stream that came out larger than its contents.
constexpr std::size_t kMaxFileSize = 2 * save::kMaxSize;

char lowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::string SlotFiles::getSlotFile(int slot) {
    return fmt::format("save_{:02}.Q3S", slot);
}

std::optional<Bytes> SlotFiles::read(int slot) const {
    const std::string name = getSlotFile(slot);
    if (mStorage.contains(name))
        return mStorage.read(name, kMaxFileSize);
    if (const std::vector<std::string> others = otherSpellings(name); !others.empty())
        return mStorage.read(others.front(), kMaxFileSize);
    return std::nullopt;
}

void SlotFiles::write(int slot, ByteView file) {
    mStorage.replace(getSlotFile(slot), file);
}

void SlotFiles::remove(int slot) {
    // The file that `read` prefers goes last, so that stopping halfway uncovers no older save.
    const std::string name = getSlotFile(slot);
    for (std::vector<std::string> others = otherSpellings(name); !others.empty(); others.pop_back())
        mStorage.remove(others.back());
    mStorage.remove(name);
}

std::vector<std::string> SlotFiles::otherSpellings(std::string_view name) const {
    std::vector<std::string> names = mStorage.list();
    std::erase_if(names, [&](const std::string& other) {
        return other == name || !std::ranges::equal(other, name, {}, lowerCase, lowerCase);
    });
    return names;
}

} // namespace q3
