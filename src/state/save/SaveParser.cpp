/*
 * Reads the bytes of a save into a `SaveGame`. unpackSave inflates the file, and parseSave checks
 * size and magic, reads picture and level, then the optional resume data, and then one command
 * after another until the end mark or the end of the buffer. The reader is shared by all helpers
 * and moves forward as they read, so each must consume exactly its own bytes, even for values it
 * drops.
 */
#include "state/save/SaveParser.h"

#include "engine/core/ByteReader.h"
#include "engine/core/Error.h"
#include "platform/files/Deflate.h"
#include "state/AchievementNames.h"
#include "state/Items.h"
#include "state/Levels.h"
#include "state/save/SaveFormat.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

using namespace save;

/// More could not be saved again.
constexpr std::size_t kMaxItems = 255;

bool contains(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

double finite(double number) {
    if (!std::isfinite(number))
        fail("A saved number is not finite");
    return number;
}

// A flag is true only for the byte 1; a 2 reads as false. An unknown type is an error, because the
// length of its value is unknown too.
FieldValue readValue(ByteReader& in) {
    const int type = in.u8();
    switch (static_cast<FieldType>(type)) {
    case FieldType::Flag: return in.u8() == 1;
    case FieldType::Integer: return in.s32();
    case FieldType::Real: return finite(in.f32());
    case FieldType::Text: return std::string(in.text());
    }
    fail("UNKNOWN State type: {}", type);
}

RecordValues readRecord(ByteReader& in) {
    RecordValues record{std::string(in.text())};
    // The count is signed: a byte of 200 reads as -56 and gives no fields. The braces below
    // guarantee that the name is read before the value.
    for (auto left = in.s8(); left > 0; --left)
        record.fields.push_back({std::string(in.text()), readValue(in)});
    return record;
}

// Unknown ids are read but dropped, while duplicates are kept. One command holds at most 255
// items, but a repeated one appends, so 200 and then 100 fail the check.
void readItems(ByteReader& in, std::vector<std::string>& items) {
    for (int left = in.u8(); left > 0; --left) {
        if (const std::string_view id = in.text(); contains(Items::kCarried, id))
            items.emplace_back(id);
    }
    if (items.size() > kMaxItems)
        fail("A save holds {} items", items.size());
}

// Unlike items, a name that was already earned is dropped.
void readAchievements(ByteReader& in, std::vector<std::string>& earned) {
    for (int left = in.u8(); left > 0; --left) {
        if (const std::string_view name = in.text();
            contains(kAchievementNames, name) && !contains(earned, name))
            earned.emplace_back(name);
    }
}

SaveGame::SpaceView readSpaceView(ByteReader& in) {
    const std::string_view tag = in.text();
    const int number = in.s32();
    const std::optional<UfoState> state = toUfoState(number);
    if (!state)
        fail("There is no place {} on the space map", number);
    return {std::string(tag), *state};
}

/// Consumes the next code only if it is `command`.
bool accept(ByteReader& in, Command command) {
    // Peeks through a copy of the reader, so that `in` stays put when the code is another one.
    if (in.atEnd() || ByteReader(in).u8() != command)
        return false;
    in.skip(1);
    return true;
}

/// These two commands only count right after the header.
std::optional<SaveGame::Resume> readResume(ByteReader& in) {
    if (!accept(in, CMD_RESUME_POS))
        return std::nullopt;
    SaveGame::Resume resume{in.s32()};
    if (accept(in, CMD_RESUME_VOLUME))
        resume.masterVolume = finite(in.f32());
    return resume;
}

void readCommand(ByteReader& in, SaveGame& game) {
    switch (const int code = in.u8()) {
    case CMD_STATES: game.records.push_back(readRecord(in)); break;
    case CMD_POSITION: game.position = {in.s8(), in.s8()}; break;
    case CMD_MUSIC: game.music = {std::string(in.text()), finite(in.f32()), finite(in.f32())}; break;
    case CMD_ITEMS: readItems(in, game.items); break;
    case CMD_ACHIEVEMENTS: readAchievements(in, game.achievements); break;
    case CMD_GAMETIME: game.gameTime = finite(in.f64()); break;
    case CMD_VESMIR: game.space = readSpaceView(in); break;
    // The first number wins, yet a repeated one is still read, since the argument is evaluated
    // either way.
    case CMD_SAVE_NUM: game.saveNumber = game.saveNumber.value_or(in.s16()); break;
    // Out of place, the resume commands are read past and dropped.
    case CMD_RESUME_POS: in.s32(); break;
    case CMD_RESUME_VOLUME: finite(in.f32()); break;
    case CMD_PLANETY: in.u8(); break;
    default: fail("UNKNOWN State command: {}", code);
    }
}

} // namespace

Bytes unpackSave(ByteView file) {
    // What does not inflate is taken as it stands, so an uncompressed save works too; parseSave
    // therefore checks the size again.
    return inflateRaw(file, kMaxSize).value_or(Bytes(file.begin(), file.end()));
}

bool hasSaveMagic(ByteView buffer) {
    return buffer.size() >= sizeof kMagic && ByteReader(buffer).s32() == kMagic;
}

SaveGame parseSave(ByteView buffer) {
    if (!hasSaveMagic(buffer) || buffer.size() > kMaxSize)
        fail("Invalid save file!");
    ByteReader in(buffer);
    in.skip(sizeof kMagic);

    SaveGame game;
    game.picture = in.u8();
    game.level = levelNamed(in.text()).name;
    in.require(1); // a header alone is no save
    game.resume = readResume(in);
    while (!in.atEnd()) {
        // Bytes after the end mark are not read.
        if (accept(in, CMD_END))
            return game;
        readCommand(in, game);
    }
    game.ending = SaveGame::Ending::Unmarked;
    return game;
}

} // namespace q3
