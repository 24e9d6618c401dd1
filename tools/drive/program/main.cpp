/*
 * Plays the steps from the command line on a `Player` and prints a JSON report to the standard
 * output. `main` calls `run`, which reads the arguments, and `run` calls `drive`, which sets up
 * the player, runs the script and tells whether it succeeded. The exit code follows from that, and
 * an exception counts as a failure.
 */
#include "drive/Player.h"
#include "drive/Report.h"
#include "drive/Script.h"
#include "platform/files/DefaultFolders.h"
#include "platform/files/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace q3 {
namespace {

struct Arguments {
    std::string data;
    std::string storage;
    std::uint64_t seed = 1;
    std::pair<int, int> size{1920, 1080};
    std::vector<std::string> steps;
};

bool drive(const Arguments& arguments) {
    DiskFileSystem disk;
    const TemporaryFolder scratch;
    // The player comes after `disk` and `scratch` because locals are destroyed in reverse order,
    // so both outlive it. GL graphics are chosen only when the script says that these steps need
    // pixels.
    Player player(
        {.data = openDataFolder(disk, arguments.data),
         .storage = openStorageFolder(disk, arguments.storage.empty() ? scratch.path() : arguments.storage),
         .seed = arguments.seed,
         .size = {arguments.size.first, arguments.size.second},
         .graphics = Script::needsPixels(arguments.steps) ? Graphics::Gl : Graphics::Null,
         .framesPerDraw = 1});
    Script script(player);
    script.run(arguments.steps);
    fmt::print("{}\n", script.report());
    return script.succeeded();
}

int run(int argc, char** argv) {
    Arguments arguments;
    CLI::App commandLine("Plays Quenlith 3 without a window and prints, as JSON, how it stands afterwards.");
    commandLine.add_option("--data", arguments.data, "By default Data beside the program")->type_name("DIR");
    commandLine.add_option("--storage", arguments.storage, "By default a fresh temporary folder")
        ->type_name("DIR");
    commandLine.add_option("--seed", arguments.seed, "The same seed and steps give the same run")
        ->type_name("N");
    // One word holds both sides, split at the x, as in 1280x720. Each side must lie from 1 to
    // `Bitmap::kMaxSide`. Refusing extra arguments leaves the words after it to the steps.
    commandLine.add_option("--size", arguments.size, "By default 1920x1080")
        ->delimiter('x')
        ->allow_extra_args(false)
        ->check(CLI::Range(1, Bitmap::kMaxSide).description(""))
        ->type_name("WxH");
    commandLine.add_option("STEP", arguments.steps, "Run in order, once the title screen is there");
    commandLine.footer(Script::help());
    // This macro returns from `run` by itself on a bad option or on `--help`, so nothing is played
    // then.
    CLI11_PARSE(commandLine, argc, argv);
    return drive(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace q3

int main(int argc, char** argv) {
    try {
        return q3::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        fmt::print("{}\n", q3::jsonReport(error.what()));
        return EXIT_FAILURE;
    }
}
