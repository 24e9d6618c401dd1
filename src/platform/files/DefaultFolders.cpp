#include "platform/files/DefaultFolders.h"

#include "platform/files/FileSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace q3 {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute())
        return std::nullopt;
    return value;
}

fs::path homeFolder() {
    if (const auto home = folderFromEnvironment("HOME"))
        return *home;
    throw FileError("There is no home folder to keep saves in: set HOME, or name a folder with --storage");
}

fs::path userDataFolder() {
    if (std::string_view(SDL_GetPlatform()).starts_with("Mac"))
        return homeFolder() / "Library/Application Support";
    if (const auto chosen = folderFromEnvironment("XDG_DATA_HOME"))
        return *chosen;
    return homeFolder() / ".local/share";
}

} // namespace

std::string defaultDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> program(SDL_GetBasePath(), SDL_free);
    return (fs::path(program ? program.get() : ".") / "Data").string();
}

std::string defaultStorageFolder() {
    return (userDataFolder() / "Corvane Design/Quenlith 3").string();
}

} // namespace q3
