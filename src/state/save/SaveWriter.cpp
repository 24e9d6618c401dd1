/*
 * Turns a SaveGame into the flat buffer of a save: a head of magic number, picture and level, then
 * sections that each open with a command byte, closed by CMD_END. writeSave alone fixes the order
 * of the sections; its helpers append to the one ByteWriter it passes along. An optional part
 * without a value leaves no trace in the buffer, not even its command byte.
 */
#include "state/save/SaveWriter.h"

#include "engine/core/ByteWriter.h"
#include "engine/core/Error.h"
#include "state/save/SaveFormat.h"

#include <utility>

namespace q3 {

namespace {

using namespace save;

// Fails where a plain cast would change the number: a record of 200 fields stops here, since its
// count goes into a signed byte that ends at 127.
template <class Narrow>
Narrow narrow(auto number) {
    if (!std::in_range<Narrow>(number))
        fail("The number {} does not fit its place in a save", number);
    return static_cast<Narrow>(number);
}

struct ValueWriter {
    ByteWriter& out;

    void operator()(bool flag) const { tagged(FieldType::Flag).u8(flag ? 1 : 0); }
    void operator()(int integer) const { tagged(FieldType::Integer).s32(integer); }
    void operator()(double real) const { tagged(FieldType::Real).f32(static_cast<float>(real)); }
    void operator()(const std::string& text) const { tagged(FieldType::Text).text(text); }

    // The tag goes out before the value, so that a reader knows what to decode next.
    [[nodiscard]] ByteWriter& tagged(FieldType type) const { return out.u8(static_cast<std::uint8_t>(type)); }
};

void writeRecord(ByteWriter& out, const RecordValues& record) {
    out.u8(CMD_STATES).text(record.name).s8(narrow<std::int8_t>(record.fields.size()));
    for (const auto& [name, value] : record.fields)
        std::visit(ValueWriter{out.text(name)}, value);
}

void writeNames(ByteWriter& out, Command command, const std::vector<std::string>& names) {
    out.u8(command).u8(narrow<std::uint8_t>(names.size()));
    for (const std::string& name : names)
        out.text(name);
}

void writeResume(ByteWriter& out, const SaveGame::Resume& resume) {
    out.u8(CMD_RESUME_POS).s32(resume.gnomePosition);
    if (resume.masterVolume)
        out.u8(CMD_RESUME_VOLUME).f32(static_cast<float>(*resume.masterVolume));
}

} // namespace

Bytes writeSave(const SaveGame& game) {
    ByteWriter out;
    out.s32(kMagic).u8(narrow<std::uint8_t>(game.picture)).text(game.level);
    if (game.resume)
        writeResume(out, *game.resume);
    if (game.saveNumber)
        out.u8(CMD_SAVE_NUM).s16(narrow<std::int16_t>(*game.saveNumber));
    for (const RecordValues& record : game.records)
        writeRecord(out, record);
    if (const auto& position = game.position)
        out.u8(CMD_POSITION).s8(narrow<std::int8_t>(position->from)).s8(narrow<std::int8_t>(position->to));
    if (const auto& music = game.music)
        out.u8(CMD_MUSIC)
            .text(music->name)
            .f32(static_cast<float>(music->volume))
            .f32(static_cast<float>(music->position));
    // Both lists are written even when empty, as a count of 0; more than 255 names fail in narrow.
    writeNames(out, CMD_ITEMS, game.items);
    writeNames(out, CMD_ACHIEVEMENTS, game.achievements);
    if (game.gameTime)
        out.u8(CMD_GAMETIME).f64(*game.gameTime);
    if (game.space)
        out.u8(CMD_VESMIR).text(game.space->tag).s32(static_cast<std::int32_t>(game.space->state));
    return out.u8(CMD_END).take();
}

} // namespace q3
