/*
 * Gathers which pack defines or uses which names, as lines of five fields parted by tabs, and
 * checks that the names fit together. `text` writes the form that `add` reads, so the indexes of
 * several packs can be joined. `check` makes sense only when all of them are in, because a use may
 * be met by another pack's definition.
 */
#include "pack/NameIndex.h"

#include "pack/Ids.h"

#include <map>

namespace q3::standin {
namespace {

constexpr std::string_view kDefines = "defines";
constexpr std::string_view kUses = "uses";

bool isLevel(std::string_view pack) {
    return PackKind::of(pack).role == PackKind::Role::Level;
}

} // namespace

void NameIndex::define(std::string_view pack, std::string_view kind, std::string_view name,
                       std::string_view where) {
    // Goes through the parser like text from outside, so a name that contains a tab yields six
    // fields and is refused.
    add(fmt::format("{}\t{}\t{}\t{}\t{}", kDefines, pack, kind, name, where));
}

void NameIndex::use(std::string_view pack, std::string_view kind, std::string_view name,
                    std::string_view where) {
    add(fmt::format("{}\t{}\t{}\t{}\t{}", kUses, pack, kind, name, where));
}

std::string NameIndex::text() const {
    std::string text;
    for (const auto& [verb, pack, kind, name, where] : mLines)
        text += fmt::format("{}\t{}\t{}\t{}\t{}\n", verb, pack, kind, name, where);
    return text;
}

void NameIndex::add(std::string_view text) {
    for (const std::string& line : split(text, '\n')) {
        const auto fields = split(line, '\t');
        if (fields.size() != 5)
            fail("Not a line of a name index: {}", line);
        mLines.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
}

void NameIndex::check() const {
    // The keys are views into the strings of `mLines`, which stays unchanged during the check.
    std::map<std::pair<std::string_view, std::string_view>, const Line*> defined;
    for (const Line& line : mLines) {
        if (line.verb != kDefines)
            continue;
        // The first definition stays in the map and later ones are compared with it. An image
        // named alike in two levels passes, but one in a level and in a shared pack fails.
        const auto [known, added] = defined.try_emplace({line.kind, line.name}, &line);
        // Two levels are never loaded together, but a sheet outlives its level.
        if (!added && (!isLevel(line.pack) || !isLevel(known->second->pack) || line.kind == "sheet"))
            fail("{}: {} '{}' is also defined at {}", line.where, line.kind, line.name, known->second->where);
    }
    // A second pass, so that a use may stand before its definition.
    for (const Line& line : mLines)
        if (line.verb == kUses && !defined.contains({line.kind, line.name}))
            fail("{}: unknown {} '{}'", line.where, line.kind, line.name);
}

} // namespace q3::standin
