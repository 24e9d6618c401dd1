/*
 * Bakes manifest nodes into raw binary blocks. A block's "type" picks a function from a table;
 * that function declares the keys it accepts, reads poses, sounds or plain values from the node
 * and writes them to a writer of its own. The blocks are built in parallel and then appended to
 * the output one after another, each with its name and size. Paths of objects go straight to the
 * output, but share the pose and label helpers with the route and track blocks.
 */
#include "pack/Blocks.h"

#include "Parallel.h"
#include "manifest/Arithmetic.h"
#include "model/Movement.h"
#include "model/Sounds.h"
#include "pack/StarFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace q3::standin {
namespace {

constexpr int kMostSamples = 50'000'000;
// The part table stores its count as a u8, so this cannot grow without a change of format.
constexpr int kMostParts = 255;

// Lives only for one call of a `put` function, since it refers to the node and the images.
// `fullName` has the form "pack/name".
struct Request {
    const Node& node;
    std::string fullName;
    const Images& images;
};

Span framesOf(const Node& node) {
    return {1, node["frames"].integer(1, kMostFrames)};
}

// `more` holds the keys that the caller reads itself. They are passed here because the node's keys
// are checked in a single call, against the whole set.
std::vector<Pose> readTravel(const Node& node, Keys more) {
    node.allow({"frames", kStillKeys, kMovingKeys, kMannerKeys, more});
    return readPoses(node, framesOf(node));
}

std::vector<Label> readTravelLabels(const Node& node) {
    auto labels = readLabels(node.list("labels"), framesOf(node), framesOf(node));
    checkOneLabelPerFrame(labels);
    return labels;
}

// Writes all x and then all y, not pairs: the offsets (1, 2) and (3, 4) become the count 2, then
// 1, 3, 2, 4.
void putPositions(ByteWriter& out, const std::vector<Pose>& poses) {
    out.u16(poses.size());
    for (const auto axis : {&Point::x, &Point::y})
        for (const Pose& pose : poses)
            out.f32(pose.offset.*axis);
}

// Writes bare 16-bit samples with no header, so neither the length nor the number of channels is
// stored in the block.
void putStem(ByteWriter& out, const Request& request) {
    const Node& node = request.node;
    node.allow({"type samples channels", kSoundKeys});
    SoundRecipe sound = readSound(node, request.fullName);
    // An exact number of samples overrides the length that the sound keys gave. It is turned into
    // seconds because the recipe measures its length that way.
    if (const Node* samples = node.find("samples"))
        sound.options.seconds = static_cast<double>(samples->integer(1, kMostSamples)) / art::kSampleRate;
    const int channels = node.integer("channels", 2, 1, 2);
    // The recipe yields one channel, whose samples are repeated side by side for stereo. A sample
    // of 1 becomes 32767 and one of -1 becomes -32767.
    for (const float sample : sound.samples())
        for (int channel = 0; channel < channels; ++channel)
            out.s16(std::lround(sample * std::numeric_limits<std::int16_t>::max()));
}

// Unlike a track, a route keeps the x, y and rotation of a frame together.
void putRoute(ByteWriter& out, const Request& request) {
    const auto poses = readTravel(request.node, "type offset");
    // Nothing in the block tells whether these two floats are there, so whoever reads it has to
    // know that from the block itself.
    if (const Node* offset = request.node.find("offset"))
        out.f32(offset->point().x).f32(offset->point().y);
    out.u16(poses.size());
    for (const Pose& pose : poses)
        out.f32(pose.offset.x).f32(pose.offset.y).f32(pose.rotation);
}

void putTrack(ByteWriter& out, const Request& request) {
    putPositions(out, readTravel(request.node, "type labels"));
    auto labels = readTravelLabels(request.node);
    // The manifest counts frames from 1 and a track's labels count from 0, so a label on frame 1
    // is written as 0. The labels have been checked against the frame span before this shift.
    for (Label& label : labels)
        --label.frame;
    putLabels(out, labels);
}

/// Giving an object a matrix puts its pivot back at the origin, so each part's `origin` (its image's
/// registration point) is baked into its matrices. Parts with an `image` make the part table.
void putMatrices(ByteWriter& out, const Request& request) {
    const Node& node = request.node;
    node.allow({"type frames parts"});
    const auto parts = node["parts"].flattened();
    if (parts.empty() || parts.size() > kMostParts)
        node.fail("a matrix track has from 1 to {} parts", kMostParts);
    // The first part decides whether there is a table, and the loop below rejects a part that
    // differs. The table's entries are written during that loop, so the matrices have to wait
    // until it ends.
    const bool table = parts.front().find("image") != nullptr;
    if (table)
        out.u8(parts.size());
    // Indexed by part and then by frame, as the poses are read. The output runs the other way: two
    // parts over two frames give part 0 and part 1 of the first frame, then both of the second.
    std::vector<std::vector<Matrix>> tracks;
    for (const Node& part : parts) {
        part.allow({"image origin", kStillKeys, kMovingKeys, kMannerKeys});
        if ((part.find("image") != nullptr) != table)
            part.fail("either every part of a matrix track has an image or none has");
        const Point origin = part.point("origin", {});
        if (table)
            out.text(part["image"].text()).f32(origin.x).f32(origin.y);
        // The shift by the negative origin comes first, so that the pose turns and scales the part
        // about its registration point. With an origin of (10, 5), the image's point (10, 5) lies
        // at (0, 0) when the pose is applied.
        std::vector<Matrix>& track = tracks.emplace_back();
        for (const Pose& pose : readPoses(part, framesOf(node)))
            track.push_back(
                Matrix::translation(-origin.x, -origin.y).then(pose.matrix(part.point("pivot", {}))));
    }
    // Every part was read over the block's own frames, so the first track's length serves for all.
    // There is a first track because an empty list was refused above.
    out.u16(tracks.front().size());
    for (std::size_t frame = 0; frame < tracks.front().size(); ++frame)
        for (const auto& track : tracks)
            putMatrix(out, track[frame]);
}

/// A wave runs down each strand, growing toward the tip.
void putStrands(ByteWriter& out, const Request& request) {
    constexpr int kMostPoints = 18;
    constexpr double kUsualSway = 12;
    request.node.allow({"type frames strands"});
    const int frames = framesOf(request.node).length();
    // Each strand repeats the frame count and adds its own point count; the number of strands is
    // not written.
    for (const Node& strand : request.node["strands"].flattened()) {
        strand.allow({"root tip points sway"});
        const Point root = strand["root"].point();
        const Point along = strand["tip"].point() - root;
        // A vector at right angles to the strand and as long as the sway: a strand along (0, 100)
        // with a sway of 12 gives (-12, 0). The lower bound of 1 avoids a division by zero where
        // root and tip coincide.
        const Point across =
            Point{-along.y, along.x} * (strand.number("sway", kUsualSway) / std::max(along.length(), 1.0));
        const int points = strand.integer("points", kMostPoints, 2, kMostPoints);
        // The sum is the tip's x, so strands that end in different places need not swing in step.
        const double phase = noise(root.x + along.x);
        out.u16(frames).u16(points);
        for (int frame = 0; frame < frames; ++frame) {
            for (int i = 0; i < points; ++i) {
                // Runs from 0 at the root to 1 at the tip. The minimum of two points keeps the
                // divisor above zero.
                const double t = static_cast<double>(i) / (points - 1);
                // The factor `t` holds the root still and gives the tip the full swing. The frame
                // term makes one whole turn over the block, so the last frame leads back into the
                // first, and `t / 2` lets the tip lag half a turn behind the root.
                const double swing =
                    t * std::sin(2 * kPi * (static_cast<double>(frame) / frames + phase - t / 2));
                const Point point = root + along * t + across * swing;
                out.f32(point.x).f32(point.y);
            }
        }
    }
}

// An item is a type and its value in one string, such as "u16 300". A u32 reaches only the largest
// int, because the node's integers are read as int.
void putValue(ByteWriter& out, const Node& item) {
    const std::string type = item.words().front();
    // Skips the type and one separator. The minimum matters for a lone "text": position 5 would
    // lie beyond its 4 characters and make `substr` throw, while 4 gives an empty value.
    const Node value = item.withText(item.text().substr(std::min(type.size() + 1, item.text().size())));
    if (type == "u8")
        out.u8(value.integer(0, 255));
    else if (type == "u16")
        out.u16(value.integer(0, 65535));
    else if (type == "s16")
        out.s16(value.integer(-32768, 32767));
    else if (type == "u32")
        out.u32(value.integer(0, std::numeric_limits<int>::max()));
    else if (type == "f32")
        out.f32(value.number());
    else if (type == "text")
        out.text(value.text());
    else
        item.fail("unknown type of value '{}'", type);
}

void putData(ByteWriter& out, const Request& request) {
    request.node.allow({"type values"});
    for (const Node& item : request.node.list("values"))
        putValue(out, item);
}

struct BlockType {
    std::string_view name;
    void (*put)(ByteWriter& out, const Request& request);
};

// The lambdas adapt functions that take the node, or the node and the images, to the common
// signature. They capture nothing, so they convert to plain function pointers.
constexpr BlockType kBlockTypes[] = {
    {"stem", putStem},
    {"route", putRoute},
    {"track", putTrack},
    {"matrices", putMatrices},
    {"strands", putStrands},
    {"data", putData},
    {"falling-stars", [](ByteWriter& out, const Request& r) { putFallingStars(out, r.node, r.images); }},
    {"twinkling-stars", [](ByteWriter& out, const Request& r) { putTwinklingStars(out, r.node, r.images); }},
    {"quads", [](ByteWriter& out, const Request& r) { putQuadIndices(out, r.node); }},
};

} // namespace

void writeBlocks(const Manifest& manifest, const Images& images, ByteWriter& out) {
    const auto definitions = manifest.definitions("blocks");
    // Sized before the parallel run, so that each task touches only its own writer and no lock is
    // needed.
    std::vector<ByteWriter> blocks(definitions.size());
    forEachInParallel(blocks.size(), [&](std::size_t i) {
        const Node& name = definitions[i].node["type"];
        const auto* type = std::ranges::find(kBlockTypes, name.text(), &BlockType::name);
        if (type == std::end(kBlockTypes))
            name.fail("unknown type of block '{}'", name.text());
        type->put(blocks[i], {definitions[i].node, manifest.pack() + "/" + definitions[i].name, images});
    });
    // Follows the order of the definitions, whichever task finished first, so the output does not
    // depend on timing.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        putSized(put(out, Command::DefineRaw).text(definitions[i].name), blocks[i].data());
}

// Writes five runs of floats: x, y, scale x, scale y and rotation. Only the first has a count,
// which holds for all five. The labels keep their frames counted from 1, unlike those of a track.
void writeObjectPath(const Node& node, ByteWriter& out) {
    const auto poses = readTravel(node, "labels");
    putPositions(put(out, Command::PathData), poses);
    for (const auto axis : {&Point::x, &Point::y})
        for (const Pose& pose : poses)
            out.f32(pose.scale.*axis);
    for (const Pose& pose : poses)
        out.f32(pose.rotation);
    putLabels(out, readTravelLabels(node));
}

} // namespace q3::standin
