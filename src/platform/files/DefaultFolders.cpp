/*
 * Opens the data and storage folders at a given path, or works out the default when it is empty.
 * Data must exist already, while for storage no check is made here.
 */
#include "platform/files/DefaultFolders.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace q3 {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty or relative value is treated as unset, as it would depend on the working directory.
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

std::string defaultDataFolder() {
    // SDL hands over memory that must go back through `SDL_free`, or null when it cannot tell; the
    // working directory then stands in.
    const std::unique_ptr<char, decltype(&SDL_free)> program(SDL_GetBasePath(), SDL_free);
    return (fs::path(program ? program.get() : ".") / "Data").string();
}

} // namespace

DataFolder openDataFolder(FileSystem& files, std::string path) {
    DataFolder folder(files, path.empty() ? defaultDataFolder() : std::move(path));
    if (!folder.exists())
        throw FileError(fmt::format(
            "The game's data folder {} is missing. Make it with ./run, or name another with --data.",
            folder.root()));
    return folder;
}

StorageFolder openStorageFolder(FileSystem& files, std::string path) {
    // The default is worked out only when needed, so a given path works even without HOME.
    return {files,
            path.empty() ? (userDataFolder() / "Corvane Design/Quenlith 3").string() : std::move(path)};
}

} // namespace q3
