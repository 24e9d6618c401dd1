/*
 * Reads a pack's timeline blocks, shape definitions, names, sound groups and shape meshes from a
 * byte stream into the registries. Reads move the shared reader on, so the order of calls is the
 * order of the data. Shape definitions and meshes reach the shape registry separately, tied
 * together by the pack that both are given.
 */
#include "assets/reader/TimelineData.h"

#include "assets/registry/Registries.h"

namespace q3 {

namespace {

enum class TimelineCommand : std::uint8_t { cmdEnd = 0, cmdTimelineObject = 11, cmdTimelineShape2 = 13 };

void readDefinitions(ByteReader& reader, AssetsPerLevel& pack, Registries& registries) {
    for (;;) {
        const auto command = static_cast<TimelineCommand>(reader.u8());
        if (command == TimelineCommand::cmdEnd)
            return;
        if (command != TimelineCommand::cmdTimelineObject && command != TimelineCommand::cmdTimelineShape2)
            fail("Invalid Timeline command");
        // The id goes into a local because the order of call arguments is not fixed; the braces of
        // the shape definition do read left to right.
        const int id = reader.u16();
        if (command == TimelineCommand::cmdTimelineObject)
            registries.timelines.define(id, reader.bytes(reader.u32()));
        else
            registries.shapes.define(id, {pack, reader.u8(), reader.u32(), reader.u32()});
    }
}

ByteView readArray(ByteReader& reader, std::size_t itemSize) {
    const std::size_t count = reader.u32();
    reader.require(count, itemSize);
    return reader.bytes(count * itemSize);
}

// Takes the reader by value, so the caller's view stays whole for setIndices. With 4 vertices, 0
// to 3 pass and 4 fails.
void checkIndices(ByteReader indices, std::size_t vertexCount) {
    while (!indices.atEnd())
        if (const std::size_t index = indices.u16(); index >= vertexCount)
            fail("Invalid vertex index {}: the buffer has {} vertices", index, vertexCount);
}

} // namespace

void readTimelineData(ByteReader& reader, AssetsPerLevel& pack, Registries& registries) {
    reader.skip(sizeof(std::uint32_t));
    readDefinitions(reader, pack, registries);
    for (std::uint32_t left = reader.u32(); left > 0; --left) {
        const int id = reader.u16();
        registries.timelines.defineName(id, reader.text());
    }
    for (std::uint32_t left = reader.u32(); left > 0; --left) {
        const int number = reader.u8();
        registries.sounds.defineGroup(number, reader.text());
    }
}

void readShapeBuffers(ByteReader& reader, AssetsPerLevel& pack, Registries& registries) {
    std::vector<Ref<Mesh>> meshes(reader.u8());
    if (meshes.empty())
        return;
    for (Ref<Mesh>& mesh : meshes) {
        mesh = make<Mesh>(TimelineShape2::kLayout);
        mesh->setVertices(readArray(reader, TimelineShape2::kLayout.floats() * sizeof(float)));
    }
    // The index arrays follow after all the vertex arrays, in the same mesh order, so each is
    // checked against vertices already set.
    for (const Ref<Mesh>& mesh : meshes) {
        const ByteView indices = readArray(reader, sizeof(std::uint16_t));
        checkIndices(ByteReader(indices), mesh->vertexCount());
        mesh->setIndices(indices);
    }
    registries.shapes.defineMeshes(pack, std::move(meshes));
}

} // namespace q3
