#pragma once

#include "platform/files/StorageFolder.h"

namespace q3 {

/// The data folder at `path` or, when that is empty, "Data" beside the running program.
/// A missing folder is an error that tells the player what to do.
[[nodiscard]] DataFolder openDataFolder(FileSystem& files, std::string path = {});

/// The storage folder at `path` or, when that is empty, within the user's data folder. It need not exist yet.
[[nodiscard]] StorageFolder openStorageFolder(FileSystem& files, std::string path = {});

} // namespace q3
