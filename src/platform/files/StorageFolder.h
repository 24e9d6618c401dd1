#pragma once

#include "platform/files/DataFolder.h"

namespace q3 {

/// The file was replaced and can be read back, but the disk did not confirm that it would outlast a power
/// cut.
class UnconfirmedWrite : public FileError {
public:
    using FileError::FileError;
};

/// The game's private, writable folder. It is flat, and is created by the first write.
class StorageFolder : public DataFolder {
public:
    using DataFolder::DataFolder;

    /// Atomic and durable: wherever the program or the machine stops, the file is the old or the new one,
    /// whole. After any `FileError` but `UnconfirmedWrite` it is still the old one.
    void replace(std::string_view name, ByteView contents);
    /// A file that is already gone is no failure.
    void remove(std::string_view name);

private:
    void discard(const std::string& path);
    void confirm();
};

} // namespace q3
