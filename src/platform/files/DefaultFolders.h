#pragma once

#include <string>

namespace q3 {

/// "Data" beside the running program.
[[nodiscard]] std::string defaultDataFolder();

/// The game's folder within the user's data folder. It need not exist yet.
[[nodiscard]] std::string defaultStorageFolder();

} // namespace q3
