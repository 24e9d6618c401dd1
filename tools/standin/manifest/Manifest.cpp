/*
 * Reads the YAML files of one pack and offers their expanded sections. The constructor lets the
 * expander learn from all files before it expands any, so a file may use what a later one defines.
 * Each file, and each thing it includes, then becomes a fragment paired with the palette in force
 * there. definitions and single search the fragments afterwards and fail on what is defined twice.
 */
#include "manifest/Manifest.h"

#include "Files.h"
#include "manifest/Expander.h"

#include <algorithm>
#include <filesystem>

namespace q3::standin {
namespace {

namespace fs = std::filesystem;

// An empty path gives no files, which is how a pack without a template folder gets through.
std::vector<Node> parseFiles(const fs::path& path) {
    std::vector<fs::path> paths;
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::directory_iterator(path))
            if (entry.path().extension() == ".yaml")
                paths.push_back(entry.path());
        // Directory order is unspecified, and the order of files decides the default palette and
        // the order of definitions.
        std::ranges::sort(paths);
    } else if (!path.empty()) {
        paths.push_back(path);
    }
    std::vector<Node> files;
    files.reserve(paths.size());
    for (const fs::path& file : paths)
        files.push_back(Node::parse(readFile(file), file));
    return files;
}

/// A section's entries by name. A list's texts are names without values, and its maps are spliced in.
std::vector<Definition> entriesOf(const Node& section, const art::Palette* palette) {
    std::vector<Definition> entries;
    // flattened makes a lone map a list of one, so sections written as a map or a list share this
    // loop.
    for (const Node& item : section.flattened()) {
        if (item.isText())
            entries.push_back({item.text(), item.withKind(Node::Kind::Null), palette});
        else
            for (const Node& entry : item.entries())
                entries.push_back({entry.key(), entry, palette});
    }
    return entries;
}

// Images lie two levels deep: "Hull" in the group "Ship" becomes "Ship/Hull".
std::vector<Definition> imagesOf(const Node& section, const art::Palette* palette) {
    std::vector<Definition> images;
    for (const Node& group : section.entries())
        for (const Node& image : group.entries())
            images.push_back({group.key() + "/" + image.key(), image, palette});
    return images;
}

} // namespace

const art::Palette& paletteOf(const Node& node, const art::Palette& inherited) {
    const Node* name = node.find("palette");
    if (!name)
        return inherited;
    const std::string& text = name->text();
    // The lookup knows no lines, so blame adds the one of the `palette` key. It passes a pointer
    // because blame returns by value and would copy a palette.
    return *name->blame([&] { return &art::Palette::named(text); });
}

Manifest::Manifest(std::string pack, const std::vector<Node>& files, const std::vector<Node>& templateFiles)
    : mPack(std::move(pack)) {
    Expander expander;
    for (const Node& file : templateFiles) {
        file.allow({"constants templates"});
        expander.learn(file);
    }
    for (const Node& file : files)
        expander.learn(file);

    // The first file that names a palette sets it for the files that name none.
    const art::Palette* palette = &art::Palette::named("gui");
    if (const auto first = std::ranges::find_if(files, [](const Node& file) { return file.find("palette"); });
        first != files.end())
        palette = &paletteOf(*first, *palette);

    for (Node file : files) {
        // Templates must not be expanded in place, as their parameters have no values here.
        // Emptied entries count as missing for `find`.
        for (const char* learnt : {"constants", "templates"})
            file.set(learnt, file.withKind(Node::Kind::Null));
        add(expander.expand(file), palette, expander);
    }
}

Manifest Manifest::load(const std::string& path, const std::string& templateFolder) {
    // With a trailing slash the last path component is empty, and so the pack's name would be too.
    const fs::path source = path.ends_with('/') ? fs::path(path).parent_path() : fs::path(path);
    return {source.stem(), parseFiles(source), parseFiles(templateFolder)};
}

void Manifest::add(Node fragment, const art::Palette* palette, const Expander& expander) {
    fragment.allow(
        {"palette groups images sounds timelines clips sheets walk path blocks constants templates include"});
    palette = &paletteOf(fragment, *palette);
    for (const Node& included : fragment.list("include")) {
        // A text is shorthand for a template call without arguments. A map was already expanded
        // along with its file.
        Node call = included.withKind(Node::Kind::Map);
        call.set("use", included);
        add(included.isText() ? expander.expand(call) : included, palette, expander);
    }
    // Stored after its includes, so their definitions come first.
    mFragments.push_back({std::move(fragment), palette});
}

std::vector<Definition> Manifest::definitions(std::string_view section) const {
    std::vector<Definition> all;
    // Shared by all fragments, so a name repeated in another file fails as well.
    StringMap<std::string> seen;
    for (const auto& [fragment, palette] : mFragments) {
        const Node* node = fragment.find(section);
        if (!node)
            continue;
        for (Definition& entry : section == "images" ? imagesOf(*node, palette) : entriesOf(*node, palette)) {
            if (const auto [known, added] = seen.emplace(entry.name, entry.node.where()); !added)
                entry.node.fail("'{}' is already defined at {}", entry.name, known->second);
            all.push_back(std::move(entry));
        }
    }
    return all;
}

const Node* Manifest::single(std::string_view section) const {
    const Node* found = nullptr;
    for (const Fragment& fragment : mFragments) {
        const Node* node = fragment.node.find(section);
        // The search goes on after the first hit in order to catch a second. The pointer returned
        // lies within this manifest.
        if (node && found)
            node->fail("'{}' is already defined at {}", section, found->where());
        found = node ? node : found;
    }
    return found;
}

} // namespace q3::standin
