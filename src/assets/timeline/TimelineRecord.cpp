/*
 * Decodes the bytes of a timeline block into records and applies their placements to display
 * objects. `readRecord` reads the code and then exactly the fields that belong to it; records
 * carry no length, so one field too many or too few would garble all that follow.
 * `Placement::place` gives an object a full transform, while `Placement::move` changes only what
 * the record holds.
 */
#include "assets/timeline/TimelineRecord.h"

#include "engine/display/DisplayObject.h"

namespace q3 {

namespace {

// One byte holds the kind in its low three bits and a presence bit for each optional field above
// them: 25 is 16 + 8 + 1, a timeline with translation and scale.
constexpr unsigned kKindMask = 7;
constexpr unsigned kHasTranslation = 8;
constexpr unsigned kHasScale = 16;
constexpr unsigned kHasSkew = 32;
constexpr unsigned kHasColorTransform = 64;
constexpr unsigned kHasAlpha = 128;

// The stored level that counts as 1: 16384 gives 0.5, and the largest 16-bit value gives just
// under 2.
constexpr double kFullSoundLevel = 32768;

Point readPair(ByteReader& reader) {
    // Braces fix the order of evaluation, so x is read before y; the arguments of a plain call
    // could be read in either order.
    return {reader.f32(), reader.f32()};
}

ColorFilter readFilter(ByteReader& reader) {
    ColorFilter filter;
    for (float& multiplier : filter.multipliers)
        multiplier = reader.f32();
    for (float& offset : filter.offsets)
        offset = reader.f32();
    return filter;
}

void readMoveBody(ByteReader& reader, TimelineRecord& record) {
    record.depth = reader.u16();
    const unsigned flags = reader.u8();
    record.kind = static_cast<ObjectKind>(flags & kKindMask);
    Placement& placement = record.placement;
    // The fields follow in this fixed order, without gaps for absent ones.
    if (flags & kHasTranslation)
        placement.translation = readPair(reader);
    if (flags & kHasScale)
        placement.scale = readPair(reader);
    if (flags & kHasSkew)
        placement.skew = readPair(reader);
    // The filter wins: when both bits are set, no alpha byte is read.
    if (flags & kHasColorTransform)
        placement.filter = readFilter(reader);
    else if (flags & kHasAlpha)
        placement.alpha = reader.u8() / 255.0;
}

void readSoundById(ByteReader& reader, TimelineRecord& record) {
    record.id = reader.u16();
    record.count = reader.u16();
    record.group = reader.u8();
    record.left = reader.u16() / kFullSoundLevel;
    record.right = reader.u16() / kFullSoundLevel;
}

void readSoundByName(ByteReader& reader, TimelineRecord& record) {
    record.text = reader.u8();
    if (record.code == RecordCode::cmdSoundVBR)
        record.count = reader.u8();
    // This byte tells whether a group follows. Without one `group` stays empty, which is not the
    // same as group 0.
    if (reader.u8() != 0)
        record.group = reader.u8();
}

void readRate(ByteReader& reader, TimelineRecord& record) {
    // A plain rate has only a base, a range has base and spread, and a slow rate has only the
    // spread, on a base of 1.
    record.baseRate = record.code == RecordCode::cmdSlowFPS ? 1 : reader.u8();
    if (record.code != RecordCode::cmdFPS)
        record.rateSpread = reader.u8();
}

// Absent parts are taken from `matrix`: a default one when placing, the object's own when moving.
// Scale and skew are raw matrix terms, not angles.
void apply(const Placement& placement, Matrix matrix, DisplayObject& object) {
    const Point translation = placement.translation.value_or(Point{matrix.tx, matrix.ty});
    const Point scale = placement.scale.value_or(Point{matrix.a, matrix.d});
    const Point skew = placement.skew.value_or(Point{matrix.b, matrix.c});
    object.setMatrix({scale.x, skew.x, skew.y, scale.y, translation.x, translation.y});
}

} // namespace

void Placement::place(DisplayObject& object) const {
    apply(*this, Matrix{}, object);
    if (filter)
        object.setFilter(filter);
    else
        object.setAlpha(alpha.value_or(1));
}

void Placement::move(DisplayObject& object) const {
    if (translation || scale || skew)
        apply(*this, object.matrix(), object);
    if (filter)
        object.setFilter(filter);
    if (alpha)
        object.setAlpha(*alpha);
}

TimelineRecord readRecord(ByteReader& reader) {
    using enum RecordCode;
    const std::size_t start = reader.position();
    TimelineRecord record;
    record.code = static_cast<RecordCode>(reader.u8());
    // Layouts share their tails, so the cases fall through: a named place is a text, then an id,
    // then the body of a move.
    switch (record.code) {
    case cmdPlaceNamed: record.text = reader.u8(); [[fallthrough]];
    case cmdPlaceObject:
    case cmdReplaceObject: record.id = reader.u16(); [[fallthrough]];
    case cmdMoveDepth: readMoveBody(reader, record); break;
    case cmdRemoveDepth: record.depth = reader.u16(); break;
    case cmdLabel: record.text = reader.u8(); break;
    case cmdStartSound: readSoundById(reader, record); break;
    case cmdSoundVBR:
    case cmdSoundLNG: readSoundByName(reader, record); break;
    case cmdFPS:
    case cmdFPSRange:
    case cmdSlowFPS: readRate(reader, record); break;
    case cmdLabelCallback:
    case cmdStop:
    case cmdRelease:
    case cmdTouchable:
    case cmdHide:
    case cmdShow:
    case cmdShowFrame: break;
    // Both cases put the reader back on the code byte, so reading again yields the same record
    // instead of running past the end.
    default: record.known = false; [[fallthrough]];
    case cmdEnd: reader.seek(start);
    }
    return record;
}

} // namespace q3
