/*
 * Builds a pack's four level files and its name index from a manifest. The walk is read first
 * because the ground is made from it, and the images and movies are then read against that ground.
 * After that the writers fill the four command streams in `PackFiles`, and `levelFile` wraps each
 * of them into a finished file.
 */
#include "Pack.h"

#include "model/Ground.h"
#include "model/MovieReader.h"
#include "pack/Blocks.h"
#include "pack/Clips.h"
#include "pack/Sheets.h"
#include "pack/TimelineWriter.h"
#include "pack/WalkWriter.h"

namespace q3::standin {
namespace {

// Gives null when the manifest lacks the section. In a pack of another role the node itself fails,
// so that the error points at it.
const Node* levelSection(const Manifest& manifest, std::string_view section) {
    const Node* node = manifest.single(section);
    if (node && PackKind::of(manifest.pack()).role != PackKind::Role::Level)
        node->fail("only a level has a '{}'", section);
    return node;
}

void defineNames(const Manifest& manifest, NameIndex& names) {
    const std::string& pack = manifest.pack();
    // The section's name is the kind with an "s". Only sounds get the pack's name in front:
    // "click" in the pack "home" becomes "home/click".
    for (const std::string kind : {"timeline", "clip", "sheet", "sound"})
        for (const Definition& definition : manifest.definitions(kind + "s"))
            names.define(pack, kind, kind == "sound" ? pack + "/" + definition.name : definition.name,
                         definition.node.where());
}

// The commands stand between a fixed frame: the letters LVL and a `UseLevel` with the pack's name
// before them, and `End` after them.
Bytes levelFile(const std::string& pack, const ByteWriter& commands) {
    ByteWriter file;
    file.bytes(Bytes{'L', 'V', 'L'});
    put(file, Command::UseLevel).text(pack).bytes(commands.data());
    return put(file, Command::End).take();
}

} // namespace

Pack buildPack(const Manifest& manifest) {
    const std::string& name = manifest.pack();
    const Node* walkNode = levelSection(manifest, "walk");
    const Walk walk = walkNode ? readWalk(*walkNode) : Walk{};
    Ground ground(walk);
    Images images(manifest, ground);
    const auto timelines =
        MovieReader(Medium::Timeline, images.pictures(), ground).read(manifest.definitions("timelines"));
    const auto clips =
        MovieReader(Medium::Clip, images.pictures(), ground).read(manifest.definitions("clips"));
    // Has to wait until the images, the timelines and the clips have all been given the ground.
    ground.checkAllPainted();
    const SoundBank sounds(manifest);

    Pack pack;
    // The timeline writer is handed this index, so the names go in first.
    defineNames(manifest, pack.names);
    TimelineWriter timelineWriter(name, images, sounds, pack.names);
    for (const Movie& movie : timelines)
        timelineWriter.add(movie);

    PackFiles files;
    images.write(files);
    writeSheets(manifest, ground, files);
    timelineWriter.write(files);
    writeClips(name, clips, sounds, files.content);
    if (walkNode)
        writeWalk(walk, *walkNode, files.content);
    if (const Node* path = levelSection(manifest, "path"))
        writeObjectPath(*path, files.content);
    sounds.write(files.sounds);
    writeBlocks(manifest, images, files.sounds);

    // For a pack "home", "rgba/home_A.lvl" holds the textures and "rgba/home_B.lvl" the meshes,
    // while "home_A.lvl" holds the content and "home_B.lvl" the sounds and blocks.
    pack.files["rgba/" + name + "_A.lvl"] = levelFile(name, files.textures);
    pack.files["rgba/" + name + "_B.lvl"] = levelFile(name, files.meshes);
    pack.files[name + "_A.lvl"] = levelFile(name, files.content);
    pack.files[name + "_B.lvl"] = levelFile(name, files.sounds);
    return pack;
}

Pack buildPack(const std::string& name, const std::string& yaml) {
    return buildPack(Manifest(name, {Node::parse(yaml, name + ".yaml")}));
}

} // namespace q3::standin
