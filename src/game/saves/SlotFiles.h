#pragma once

#include "platform/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3 {

class StorageFolder;

/// The slots' files in the storage folder. A slot is read from its name in any letter case, the exact
/// spelling first, and written under the exact one. No other file is touched. Failures are `FileError`s.
class SlotFiles {
public:
    explicit SlotFiles(StorageFolder& storage) : mStorage(storage) {}

    /// As in "save_07.Q3S".
    [[nodiscard]] static std::string getSlotFile(int slot);

    /// Nothing when the slot has no file.
    [[nodiscard]] std::optional<Bytes> read(int slot) const;
    void write(int slot, ByteView file);
    /// Every spelling goes, or the slot would be back at the next start.
    void remove(int slot);

private:
    [[nodiscard]] std::vector<std::string> otherSpellings(std::string_view name) const;

    StorageFolder& mStorage;
};

} // namespace q3
