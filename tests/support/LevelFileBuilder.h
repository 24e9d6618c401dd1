/*
 * Builds level files in memory and has the engine read them. A `TimelineBuilder` gathers the
 * records of one timeline, whose finished block goes into a `LevelFileBuilder` as one command
 * among others. Both append at once and return themselves, so the order of the calls is the order
 * in the file. `addPack` then lays up to four such files where the reader looks for a pack, and
 * `readPack` steps the engine until they are in, which needs a live engine and live assets.
 */
#pragma once

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/core/ByteWriter.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/image/Dxt.h"

#include <optional>

// Level files written byte by byte after docs/level-format.md. Nothing here is shared with the reader or the
// pack generator, codes included, so that they cannot share a mistake.
namespace q3 {

/// The records of one timeline. `show()` ends a frame.
class TimelineBuilder {
public:
    // The values go into the file as they are, in the low bits of the byte that `fields` writes.
    enum Kind : std::uint8_t { kImage = 0, kTimeline = 1, kShape = 2 };

    // For example, `place(kShape, 300, 1)` gives 1, then 44 and 1 for the id, 1 and 0 for the
    // depth, and 2 for the kind. With a position the last byte is 10 and two floats follow.
    TimelineBuilder& place(Kind kind, int id, int depth, std::optional<Point> at = {}) {
        return raw({1}).word(id).word(depth).fields(kind, at);
    }
    TimelineBuilder& placeNamed(std::uint8_t name, Kind kind, int id, int depth,
                                std::optional<Point> at = {}) {
        return raw({10, name}).word(id).word(depth).fields(kind, at);
    }
    TimelineBuilder& replace(Kind kind, int id, int depth) {
        return raw({5}).word(id).word(depth).fields(kind, {});
    }
    // There is no kind to give here, so the byte before the two floats is a bare 8.
    TimelineBuilder& move(int depth, Point to) { return raw({2}).word(depth).fields(0, to); }
    TimelineBuilder& remove(int depth) { return raw({3}).word(depth); }
    TimelineBuilder& label(std::uint8_t text) { return raw({4, text}); }
    TimelineBuilder& longSound(std::uint8_t name) { return raw({9, name, 0}); }
    TimelineBuilder& stop() { return raw({33}); }

    TimelineBuilder& show(int frames = 1) {
        // The frames are counted before the loop uses the parameter up: `show(3)` adds 3 to the
        // count and writes 128 three times.
        for (mFrames += frames; frames > 0; --frames)
            raw({128});
        return *this;
    }

    // Appends bytes untouched, for records without a method of their own. An end of frame written
    // this way is missing from the count in `block`.
    TimelineBuilder& raw(const Bytes& bytes) {
        mRecords.bytes(bytes);
        return *this;
    }

    [[nodiscard]] Bytes block() const {
        // The frame count stands ahead of the records but is known only after them, which is why
        // the two are kept apart until now. The closing 0 ends the records; the builder itself
        // stays as it was and can go on.
        return ByteWriter().u16(std::uint16_t(mFrames)).bytes(mRecords.data()).u8(0).take();
    }

private:
    // Low byte first, and only the low 16 bits: 300 becomes 44, 1.
    TimelineBuilder& word(int value) { return raw({std::uint8_t(value), std::uint8_t(value >> 8)}); }

    TimelineBuilder& fields(std::uint8_t kind, std::optional<Point> at) {
        // Bit 8 says that a position follows. Without it no floats may be written, or they would
        // be read as the next record.
        mRecords.u8(at ? kind | 8 : kind);
        if (at)
            mRecords.f32(float(at->x)).f32(float(at->y));
        return *this;
    }

    ByteWriter mRecords;
    int mFrames = 0;
};

/// A square DXT1 texture of one colour, given as 5-6-5 bits.
inline Bytes solidAtf(std::uint8_t log2Side, std::uint16_t color) {
    // ATF stores its lengths with the high byte first, unlike the words of the level file around
    // it.
    const auto bigEndian = [](std::size_t n) {
        return Bytes{std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)};
    };
    // A DXT1 block covers 4 by 4 pixels in 8 bytes. A `log2Side` of 6 is 64 by 64 pixels, so 2^(12
    // - 4) = 256 blocks or 2048 bytes. The side must be at least 4 pixels, a `log2Side` of 2, or
    // the shift would be negative.
    const std::size_t blocks = std::size_t{1} << (2 * log2Side - 4);
    ByteWriter body;
    body.bytes(Bytes{3, log2Side, log2Side, 1}).bytes(bigEndian(8 * blocks));
    // Each block has the colour as its first end point and 0 as its second. Its pixel indices are
    // all 0, which picks the first, whichever of the two is greater.
    for (std::size_t i = 0; i < blocks; ++i)
        body.u16(color).u16(0).u32(0);
    body.u32(0).u32(0).u32(0);
    // The body is written first because its length stands in the header.
    return ByteWriter()
        .bytes(Bytes{'A', 'T', 'F', 0, 0, 0, 255, 3})
        .bytes(bigEndian(body.size()))
        .bytes(body.data())
        .take();
}

/// The commands of one file.
class LevelFileBuilder {
public:
    using Labels = std::vector<std::pair<int, std::string_view>>;

    // The pack's name is part of the file's head, so a builder serves one pack only.
    explicit LevelFileBuilder(std::string_view pack) { mOut.bytes(Bytes{'L', 'V', 'L', 1}).text(pack); }

    // Shares command 2 with `picture`; the byte after the name, 1 here and 0 there, tells the
    // reader which kind of data follows.
    LevelFileBuilder& atf(std::string_view name, ByteView data) {
        return begin(2, name).raw({1}).sized(data);
    }
    /// What is cut from a picture must stand in a later file.
    LevelFileBuilder& picture(std::string_view name, ByteView data) {
        return begin(2, name).raw({0}).sized(data);
    }
    LevelFileBuilder& clips(ByteView file) { return begin(8, "clips").sized(file); }
    LevelFileBuilder& rawBlock(std::string_view name, ByteView data) { return begin(18, name).sized(data); }
    // Adds a block of entries that are cut from the texture of that name. `image` and `sheet` make
    // such blocks, each closed by a 0.
    LevelFileBuilder& packed(std::string_view texture, ByteView block) {
        return begin(102, texture).sized(block);
    }

    // Writes two commands that belong together: one gives the name its id, the other gives that id
    // its region in the texture. The id must be the same in both and fit 16 signed bits.
    LevelFileBuilder& image(std::string_view texture, int id, std::string_view name, PixelRect region) {
        ByteWriter block;
        write(block.u8(3).u16(std::uint16_t(id)), region);
        mOut.u8(30).s16(1).text(name).s16(std::int16_t(id));
        return packed(texture, block.u8(0).data());
    }

    /// A texture animation whose every frame is the texture's first pixel.
    LevelFileBuilder& sheet(std::string_view texture, std::string_view name, int frames,
                            const Labels& labels = {}) {
        // With two frames and the label "go" on frame 1, the block is 4 and the name, twice a 6
        // with the region 0, 0, 1, 1, then 5, a label count of 1, the frame 1 and "go", and the
        // closing 0.
        ByteWriter block;
        block.u8(4).text(name);
        while (frames-- > 0)
            write(block.u8(6), {0, 0, 1, 1});
        block.u8(5).u16(std::uint16_t(labels.size()));
        for (const auto& [frame, label] : labels)
            block.u16(std::uint16_t(frame)).text(label);
        return packed(texture, block.u8(0).data());
    }

    /// The pool's entries from index 0.
    LevelFileBuilder& strings(const std::vector<std::string_view>& texts) {
        // Each text carries its index, although here they simply count up from 0.
        mOut.u8(31).s16(std::int16_t(texts.size()));
        for (std::size_t i = 0; i < texts.size(); ++i)
            mOut.s16(std::int16_t(i)).text(texts[i]);
        return *this;
    }

    LevelFileBuilder& sound(std::string_view name, int id, ByteView mp3) {
        begin(15, name).mOut.s16(std::int16_t(id));
        return sized(mp3);
    }

    LevelFileBuilder& soundGroup(std::uint8_t number, std::string_view name) {
        mOut.u8(10).u32(0).u8(0).u32(0).u32(1).u8(number).text(name);
        return *this;
    }

    // The id appears twice, ahead of the block and again beside the name, and both must agree for
    // the name to lead to this timeline.
    LevelFileBuilder& timeline(int id, std::string_view name, ByteView block) {
        mOut.u8(40).u32(0).u8(11).u16(std::uint16_t(id));
        sized(block).mOut.u8(0).u32(1).u16(std::uint16_t(id)).text(name).u32(0);
        return *this;
    }
    LevelFileBuilder& timeline(int id, std::string_view name, const TimelineBuilder& records) {
        return timeline(id, name, records.block());
    }

    /// The pack's one buffer: x, y, red, green, blue and alpha per vertex.
    LevelFileBuilder& mesh(const std::vector<float>& vertices, const std::vector<std::uint16_t>& indices) {
        // The count is of vertices, not floats: 18 values make 3 vertices. The list must hold
        // whole vertices, since left-over floats would be written beyond the count and shift all
        // that follows.
        mOut.u8(41).u8(1).u32(std::uint32_t(vertices.size() / 6));
        for (const float value : vertices)
            mOut.f32(value);
        mOut.u32(std::uint32_t(indices.size()));
        for (const std::uint16_t index : indices)
            mOut.u16(index);
        return *this;
    }

    // The same command as a timeline, with 13 in place of 11 and no name: where `timeline` writes
    // 1, the id and the name, a plain 0 stands. `firstIndex` counts indices but `triangles` counts
    // threes of them, so the second triangle of a mesh starts at index 3.
    LevelFileBuilder& shape(int id, std::uint32_t firstIndex, std::uint32_t triangles,
                            std::uint8_t buffer = 0) {
        mOut.u8(40)
            .u32(0)
            .u8(13)
            .u16(std::uint16_t(id))
            .u8(buffer)
            .u32(firstIndex)
            .u32(triangles)
            .u8(0)
            .u32(0)
            .u32(0);
        return *this;
    }

    // Appends bytes as they are, with no length or code added; the caller answers for their form.
    LevelFileBuilder& raw(const Bytes& bytes) {
        mOut.bytes(bytes);
        return *this;
    }

    // Closes a copy with the 0 that ends the commands, so the builder can take more commands and
    // give a longer file later.
    [[nodiscard]] Bytes file() const { return ByteWriter(mOut).u8(0).take(); }

private:
    static void write(ByteWriter& out, PixelRect region) {
        for (const int value : {region.x, region.y, region.width, region.height})
            out.u16(std::uint16_t(value));
    }

    LevelFileBuilder& begin(std::uint8_t code, std::string_view name) {
        mOut.u8(code).text(name);
        return *this;
    }

    // The length comes first, in 32 bits, and counts the data alone.
    LevelFileBuilder& sized(ByteView data) {
        mOut.u32(std::uint32_t(data.size())).bytes(data);
        return *this;
    }

    ByteWriter mOut;
};

/// Puts a pack's files into the data folder, in the order of reading. Those left out are empty.
inline void addPack(HeadlessPlatform& headless, std::string_view pack, std::vector<Bytes> files) {
    // Always leaves four files: missing ones are filled in with a bare head, and any beyond the
    // fourth are dropped.
    files.resize(4, Bytes{'L', 'V', 'L', 0});
    // For a pack "P" the order is rgba/P_A.lvl, rgba/P_B.lvl, P_A.lvl, P_B.lvl. A picture in the
    // first file can therefore be cut up by the second.
    for (std::size_t i = 0; i < files.size(); ++i)
        headless.addDataFile(fmt::format("{}{}_{}.lvl", i < 2 ? "rgba/" : "", pack, i % 2 ? 'B' : 'A'),
                             files[i]);
}

/// Steps the engine until the pack is read, and tells whether it was.
inline bool readPack(std::string_view pack) {
    Scope scope;
    bool done = false;
    assets().addAssetFileToPreload(pack);
    assets().preloadFiles(scope, [&] { done = true; });
    // A pack that cannot be read never calls back, so a fatal error must end the loop too; the
    // result is then false.
    while (!done && engine().fatalError().empty())
        engine().step();
    return done;
}

// The files must all be in the data folder before the reading starts, hence the order of the two
// calls.
inline bool loadPack(HeadlessPlatform& headless, std::string_view pack, std::vector<Bytes> files) {
    addPack(headless, pack, std::move(files));
    return readPack(pack);
}

} // namespace q3
