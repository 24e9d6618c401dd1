/*
 * Turns movies into binary timeline blocks, frame by frame, and writes them out with the strings,
 * meshes and groups that they refer to. add() first resolves a movie's children to ids, then
 * writes for each frame its label, opening events, children, cues and closing events. Children are
 * written as changes against the frame before, so a player has to go through the records in order.
 * Ids and strings are handed out as movies are added, so write() comes after the last add().
 */
#include "pack/TimelineWriter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace q3::standin {
namespace {

enum ObjectKind : std::uint8_t { kImage, kTimeline, kMesh };
// The flags start at 8, above the object kinds, so that a place record can hold both in one byte.
enum Flag : std::uint8_t { kTranslation = 8, kScale = 16, kSkew = 32, kTransform = 64, kAlpha = 128 };

// Stands for a volume of 1 in 16 bits: 0.5 becomes 16384.
constexpr double kFullLevel = 32768;

/// By `Event::Kind`.
constexpr Record kEventRecords[] = {Record::Stop, Record::Release, Record::Touchable, Record::Hide,
                                    Record::Show, Record::Fps,     Record::FpsRange,  Record::SlowFps};

/// A placement as exact as it is stored.
struct Fields {
    using Pair = std::array<float, 2>;

    Pair translation{0, 0};
    Pair scale{1, 1};
    Pair skew{0, 0};
    std::uint8_t alpha = 255;

    // Compares the rounded values, so a change too small to be stored costs no record: alphas of
    // 0.5 and 0.501 both become 128.
    [[nodiscard]] std::uint8_t changesFrom(const Fields& old) const {
        return (translation != old.translation ? kTranslation : 0) | (scale != old.scale ? kScale : 0) |
               (skew != old.skew ? kSkew : 0) | (alpha != old.alpha ? kAlpha : 0);
    }
};

// The frame must lie in the child's span, since placements start at the span's first frame: for a
// span from 5, frame 7 is at index 2.
Fields fieldsOf(const Child& child, const Matrix& origin, int frame) {
    const Placement& placement = child.placements[frame - child.span.first];
    const Matrix m = origin.then(placement.matrix);
    const auto pair = [](double first, double second) {
        return Fields::Pair{static_cast<float>(first), static_cast<float>(second)};
    };
    return {pair(m.tx, m.ty), pair(m.a, m.d), pair(m.b, m.c),
            static_cast<std::uint8_t>(std::lround(std::clamp(placement.alpha, 0.0, 1.0) * 255))};
}

/// A record has a colour transform or an alpha, never both, so a child's transform takes in its alpha.
void putFields(ByteWriter& out, std::uint8_t flags, const Fields& fields,
               const std::vector<double>& transform) {
    constexpr std::size_t kChannels = 4;
    // A change of alpha therefore sends the whole transform again.
    if (!transform.empty() && (flags & kAlpha))
        flags = (flags & ~kAlpha) | kTransform;
    out.u8(flags);
    for (const auto& [flag, pair] :
         {std::pair{kTranslation, fields.translation}, {kScale, fields.scale}, {kSkew, fields.skew}})
        if (flags & flag)
            out.f32(pair[0]).f32(pair[1]);
    // Every fourth value, at index 3, 7 and so on, belongs to the alpha channel and is scaled by
    // the child's alpha.
    if (flags & kTransform)
        for (std::size_t i = 0; i < transform.size(); ++i)
            out.f32(transform[i] * (i % kChannels == kChannels - 1 ? fields.alpha / 255.0 : 1));
    else if (flags & kAlpha)
        out.u8(fields.alpha);
}

/// Releasing ends a frame at once, so it comes after all else.
enum class Phase { Opening, Closing };

void writeEvents(ByteWriter& out, const Movie& movie, int frame, Phase phase) {
    for (const Event& event : movie.events) {
        // A release passes in the closing phase only, and all other events in the opening phase
        // only.
        if (event.frame != frame || (event.kind == Event::Kind::Release) != (phase == Phase::Closing))
            continue;
        put(out, kEventRecords[static_cast<int>(event.kind)]);
        for (const int operand : event.operands)
            out.u8(operand);
    }
}

} // namespace

// The images, sounds and names are held by reference and must outlive the writer.
TimelineWriter::TimelineWriter(const std::string& pack, Images& images, const SoundBank& sounds,
                               NameIndex& names)
    : mPack(pack), mImages(images), mSounds(sounds), mNames(names), mMeshes(PackKind::of(pack).meshes),
      mTimelineIds(PackKind::of(pack).timelines, "timelines"),
      mStringIds(PackKind::of(pack).strings, "different labels, marks and child names") {}

void TimelineWriter::add(const Movie& movie) {
    std::vector<Object> objects;
    objects.reserve(movie.children.size());
    for (const Child& child : movie.children)
        objects.push_back(objectOf(child));
    const auto labels = movie.allLabels();

    ByteWriter out;
    out.u16(movie.frames);
    if (!movie.labels.empty() && !movie.quiet)
        put(out, Record::LabelCallback);
    for (int frame = 1; frame <= movie.frames; ++frame) {
        // The label goes first: a seek by label plays only the sounds that follow it.
        if (const auto label = std::ranges::find(labels, frame, &Label::frame); label != labels.end())
            put(out, Record::Label).u8(stringOf(label->name, label->source));
        writeEvents(out, movie, frame, Phase::Opening);
        writeChildren(out, movie, objects, frame);
        for (const Cue& cue : movie.cues)
            if (cue.frame == frame)
                writeCue(out, cue);
        writeEvents(out, movie, frame, Phase::Closing);
        put(out, Record::ShowFrame);
    }
    put(out, Record::End);

    // Inner movies have names too, or they would answer to those that an earlier level left on their ids.
    const std::uint16_t id = mTimelineIds.take(movie.source);
    // A MovieIndex is a position in this list, so movies must be added in the order in which they
    // are numbered.
    mTimelines.push_back({id, movie.inner ? fmt::format("{}#{}", movie.name, id) : movie.name, out.take()});
}

TimelineWriter::Object TimelineWriter::objectOf(const Child& child) {
    if (const auto* image = std::get_if<ImageName>(&child.content))
        return {mImages.idOf(image->name), kImage};
    if (const auto* movie = std::get_if<MovieIndex>(&child.content))
        return {mTimelines[movie->index].id, kTimeline};
    const auto& artwork = std::get<Artwork>(child.content);
    if (artwork.mesh)
        return {mMeshes.idOf(artwork.drawing, child.source), kMesh};
    // The image's own corner is at 0,0, so the origin moves it back to where the artwork's extent
    // began.
    return {mImages.idOf(artwork, child.source), kImage,
            Matrix::translation(artwork.extent.x, artwork.extent.y)};
}

// Labels, child names, sound names and group names share one pool. A text seen before gets its old
// number, and only a new one takes an id, with `user` to blame if none are left.
std::uint8_t TimelineWriter::stringOf(const std::string& text, const Node& user) {
    const auto [known, added] = mStrings.try_emplace(text);
    if (added)
        known->second = mStringIds.take(user);
    return known->second;
}

// Walks the children from back to front and keeps `depth` at the number of those standing in this
// frame so far. Children that ended in the last frame are still on the player's list, and are
// counted in `leaving` until the next standing child shows whether one can be replaced. If A ends
// at frame 4 and the next child, C, starts at 5, C replaces A at the same depth; if the next child
// was there already, A is removed first.
void TimelineWriter::writeChildren(ByteWriter& out, const Movie& movie, const std::vector<Object>& objects,
                                   int frame) {
    int depth = 0;
    // Children of the last frame that stand at `depth` and have to go.
    int leaving = 0;
    const auto removeLeavingBut = [&](int kept) {
        // The depth stays the same from one removal to the next, because what lies above moves
        // down by one.
        for (; leaving > kept; --leaving)
            put(out, Record::Remove).u16(depth);
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Child& child = movie.children[i];
        const auto& [id, kind, origin] = objects[i];
        if (!child.span.contains(frame)) {
            leaving += child.span.last == frame - 1;
            continue;
        }
        const Fields fields = fieldsOf(child, origin, frame);
        if (child.span.first == frame) {
            // An unnamed child can take over the place of one that leaves, so one is kept for
            // Record::Replace. A named child has just the plain place record, so all of them go
            // first.
            removeLeavingBut(child.name.empty() ? 1 : 0);
            if (child.name.empty())
                put(out, std::exchange(leaving, 0) > 0 ? Record::Replace : Record::Place);
            else
                put(out, Record::PlaceNamed).u8(stringOf(child.name, child.source));
            // Measured against the default placement, so a child at 0,0 with full alpha and no
            // scaling or skew needs no fields.
            const int flags = kind | fields.changesFrom({}) | (child.transform.empty() ? 0 : kTransform);
            putFields(out.u16(id).u16(depth), flags, fields, child.transform);
        } else {
            removeLeavingBut(0);
            // A child that did not move gets no record. The transform is the same for the whole
            // span, so it needs sending again only when the alpha changes.
            if (const auto changes = fields.changesFrom(fieldsOf(child, origin, frame - 1)))
                putFields(put(out, Record::Move).u16(depth), changes, fields, child.transform);
        }
        ++depth;
    }
    // Those that ended behind the last standing child have not been removed yet.
    removeLeavingBut(0);
}

void TimelineWriter::writeCue(ByteWriter& out, const Cue& cue) {
    const std::uint8_t group = mSounds.groupOf(cue);
    const SoundBank::Sound* own = nullptr;
    // Variants run from 0 up to and including the given number: "step" with 2 checks step0, step1
    // and step2. A missing sound of the pack's own fails in find(), and one from another pack is
    // noted for the check across packs.
    for (int variant = 0; variant <= cue.variants.value_or(0); ++variant) {
        const std::string name = cue.variants ? cue.sound + std::to_string(variant) : cue.sound;
        own = mSounds.find(name, cue.source);
        if (!own)
            mNames.use(mPack, "sound", name, cue.source.where());
    }
    // With variants, `own` is merely the last one looked up, so it must not be used as the sound.
    if (own && !cue.variants) {
        put(out, Record::StartSound).u16(own->id).u16(cue.loops).u8(group);
        out.u16(cue.left * kFullLevel).u16(cue.right * kFullLevel);
        return;
    }
    // The records by name have no fields for these, so the values would be lost without a word.
    if (cue.loops > 1 || cue.left != 1 || cue.right != 1)
        cue.source.fail("only a single sound of the pack's own can have loops, left or right");
    // Another pack's ids are not known here, so its sounds go by name.
    put(out, cue.variants ? Record::SoundVariant : Record::SoundLong)
        .u8(stringOf(mSounds.fullName(cue.sound), cue.source));
    if (cue.variants)
        out.u8(*cue.variants);
    out.u8(group > 0);
    if (group > 0)
        out.u8(stringOf(mSounds.groups()[group - 1], cue.source));
}

void TimelineWriter::write(PackFiles& files) const {
    mMeshes.writeBuffers(files.meshes);

    ByteWriter& out = files.content;
    put(out, Command::StringPool).s16(mStrings.size());
    // Each text carries its number, so the order in the map need not match the order in which the
    // numbers were given out.
    for (const auto& [text, index] : mStrings)
        out.s16(index).text(text);

    put(out, Command::TimelineData).u32(0).bytes(mMeshes.definitions());
    for (const Timeline& timeline : mTimelines)
        putSized(put(out, Command::TimelineObject).u16(timeline.id), timeline.block);
    put(out, Command::End).u32(mTimelines.size());
    // Names follow in a table of their own, tied to the blocks by id.
    for (const Timeline& timeline : mTimelines)
        out.u16(timeline.id).text(timeline.name);
    out.u32(mSounds.groups().size());
    // Numbered from 1 to match groupOf(), where 0 means no group.
    for (std::size_t i = 0; i < mSounds.groups().size(); ++i)
        out.u8(i + 1).text(mSounds.groups()[i]);
}

} // namespace q3::standin
