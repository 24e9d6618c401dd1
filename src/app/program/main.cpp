/*
 * Starts the desktop program: reads the two folder options, builds the platform and the
 * application on top of it, and runs the main loop to its end. Exceptions that escape on the way
 * are shown to the user and give a failing exit code.
 */
#include "app/Application.h"
#include "engine/MainLoop.h"
#include "platform/desktop/DesktopPlatform.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

constexpr const char* kTitle = "Quenlith 3";

int run(int argc, char** argv) {
    q3::DesktopOptions options{.title = kTitle};
    CLI::App commandLine(options.title);
    commandLine
        .add_option("--data", options.dataFolder, "The game's data; by default Data beside the program")
        ->type_name("DIR");
    commandLine
        .add_option("--storage", options.storageFolder, "Where saves go; by default within your data folder")
        ->type_name("DIR");
    // On a bad option or a call for help this macro returns from run, before the platform is made.
    CLI11_PARSE(commandLine, argc, argv);

    q3::DesktopPlatform desktop(options);
    q3::Application application(desktop.platform(), std::random_device{}());
    q3::MainLoop(application.engine()).run();
    // A fatal error kept by the engine doesn't arrive as an exception, so the exit code depends on
    // whether its text is empty.
    return application.engine().fatalError().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        q3::showStartupError(kTitle, error.what());
        return EXIT_FAILURE;
    }
}
