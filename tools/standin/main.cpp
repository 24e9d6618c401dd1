/*
 * Runs one of five subcommands that build level packs, check their names, draw art or list what
 * can be named. Parsing fills one shared Arguments and then, still inside the parse, runs the
 * callback of the chosen subcommand. Those callbacks throw on failure, and main turns a standard
 * exception into a message and exit code 1.
 */
#include "Files.h"
#include "Pack.h"
#include "art/Cover.h"
#include "art/Shapes.h"
#include "art/Synth.h"
#include "encode/Encoders.h"
#include "model/Movement.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

using namespace q3;
using namespace q3::standin;

// Subcommands reuse these fields: `output` is a folder for pack but a picture's path for cover and
// shapes, and `input` is a manifest or a palette name. That works because exactly one subcommand
// runs.
struct Arguments {
    std::string input;
    std::string output;
    std::string templates;
    std::string index;
    std::vector<std::string> indices;
};

void makePack(const Arguments& arguments) {
    // The whole pack is built before the first write, so a faulty manifest leaves the data folder
    // untouched.
    const Pack pack = buildPack(Manifest::load(arguments.input, arguments.templates));
    for (const auto& [path, bytes] : pack.files)
        writeFile(arguments.output + "/" + path, bytes);
    if (!arguments.index.empty()) {
        const std::string text = pack.names.text();
        writeFile(arguments.index, Bytes(text.begin(), text.end()));
    }
}

void checkNames(const Arguments& arguments) {
    NameIndex names;
    // All lists go into one index before the check, since a clash may lie between two packs.
    for (const std::string& path : arguments.indices)
        names.add(readFile(path));
    names.check();
}

void makeCover(const Arguments& arguments) {
    writeJpeg(art::rasterise(art::drawCover(), art::kCoverWidth, art::kCoverHeight), arguments.output);
}

void listNames() {
    fmt::print("shapes: {}\n\nsounds: {}\n\nmotions: {}\n", fmt::join(art::shapeNames(), " "),
               fmt::join(art::soundKinds(), " "), fmt::join(motionNames(), " "));
}

int run(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("Turns manifests into level files. See docs/standin.md.");
    app.require_subcommand(1);

    auto* pack = app.add_subcommand("pack", "Build one pack")->callback([&] { makePack(arguments); });
    pack->add_option("manifest", arguments.input, "<Pack>.yaml, or the folder <Pack>")->required();
    pack->add_option("data", arguments.output, "The data folder to write into")->required();
    pack->add_option("--templates", arguments.templates, "The folder of shared templates");
    pack->add_option("--index", arguments.index, "Where to list the pack's global names");

    auto* check = app.add_subcommand("check", "Check the names of packs against each other");
    check->callback([&] { checkNames(arguments); })->add_option("indices", arguments.indices);

    auto* cover = app.add_subcommand("cover", "Draw the cover")->callback([&] { makeCover(arguments); });
    cover->add_option("jpeg", arguments.output)->required();

    auto* shapes = app.add_subcommand("shapes", "Draw every shape");
    shapes->callback([&] { art::writeContactSheet(art::Palette::named(arguments.input), arguments.output); });
    shapes->add_option("palette", arguments.input)->required();
    shapes->add_option("png", arguments.output)->required();

    app.add_subcommand("names", "List the shapes, sound kinds and motions")->callback(listNames);

    // Returns from here with CLI11's own exit code if the command line is wrong or asks for help.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
