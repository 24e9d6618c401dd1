/*
 * Checks the save format in both directions and the passage between a save and the running
 * progress. Bytes are unpacked, parsed into a SaveGame and applied to a Progress; the other way,
 * captureSave() builds a SaveGame from progress and situation, and writeSave() turns it into
 * bytes. The tests separate what the parser forgives, such as unknown names or a missing end mark,
 * from the damage it refuses with an Error.
 */
#include "engine/core/Error.h"
#include "state/Progress.h"
#include "state/save/Capture.h"
#include "state/save/SaveFormat.h"
#include "state/save/SaveParser.h"
#include "state/save/SaveWriter.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

namespace q3 {
namespace {

using namespace testing;

/// A header for "Domek", followed by `commands`.
template <std::size_t Size>
Bytes inTheHouse(const char (&commands)[Size]) {
    // After the tag come the picture number, 2, and the name with its length in two bytes, low
    // byte first. `commands` is taken as an array because it holds zero bytes, at which a C string
    // would end.
    Bytes buffer = bytesOf("Q3S\0\2\5\0Domek");
    std::ranges::copy(bytesOf(commands), std::back_inserter(buffer));
    return buffer;
}

Bytes fixture(const std::string& name) {
    return readFixture("fuzz/fixtures/save/" + name + ".Q3S");
}

// The fixture was not made by this writer. It pins the name, type, initial value and order of all 252 fields.
TEST(SaveCodec, ANewGameIsStoredByteForByteAsEver) {
    EXPECT_TRUE(writeSave(newGameSave(1500)) == fixture("template"));
}

// Each command starts with its number, and values have their low byte first: after \x0b the bytes
// 02 01 give 2 + 256 = 258, the save number. The record holds one field of each type, numbered 0
// to 3.
TEST(SaveCodec, ReadsAndWritesEveryCommand) {
    // clang-format off
    const Bytes buffer = bytesOf(
        "Q3S\0" "\x47" "\6\0Vesmir"
        "\x12\x07\0\0\0" "\x08\0\0\0\x3f" "\x0b\x02\x01"
        "\1\1\0R\4" "\1\0f\0\1" "\1\0i\1\xfe\xff\xff\xff" "\1\0r\2\0\0\xc0\x3f" "\1\0t\3\2\0hi"
        "\2\x7f\xff"
        "\3\3\0V/M" "\0\0\x80\x3e" "\0\0\x7a\x44"
        "\4\2\7\0IconSem\7\0IconSem"
        "\5\1\4\0Sova"
        "\6\0\0\0\0\0\0\0\x40"
        "\7\6\0Detail\6\0\0\0"
        "\0");
    // clang-format on
    const SaveGame game{.picture = 71,
                        .level = "Vesmir",
                        .saveNumber = 258,
                        .resume = {{7, 0.5}},
                        .records = {{"R", {{"f", true}, {"i", -2}, {"r", 1.5}, {"t", "hi"}}}},
                        .position = {{127, -1}},
                        .music = {{"V/M", 0.25, 1000}},
                        .items = {"IconSem", "IconSem"},
                        .achievements = {"Sova"},
                        .gameTime = 2,
                        .space = {{"Detail", UfoState::UFO_SOPOUCHOVA}}};
    // Reader and writer are each held against the bytes written out by hand. A round trip alone
    // would miss a mistake that both make alike.
    EXPECT_EQ(parseSave(buffer), game);
    EXPECT_EQ(writeSave(game), buffer);
}

// unpackSave() passes a plain file on and expands a compressed one, so callers need not know which
// kind they have.
TEST(SaveCodec, ReadsAFileCompressedOrPlain) {
    const SaveGame game = parseSave(unpackSave(fixture("resume-compressed")));
    EXPECT_EQ(game.level, "Spodek2");
    EXPECT_EQ(game, parseSave(unpackSave(fixture("resume"))));
}

TEST(SaveCodec, ToleratesWhatOtherWritersMayDo) {
    // The yardstick for the next check: a save with an end mark and nothing else. A command \x14,
    // a resume time that comes before its number instead of after it, and text behind the end mark
    // must leave no trace.
    const SaveGame bare = parseSave(inTheHouse("\0"));
    EXPECT_EQ(parseSave(inTheHouse("\x14\x63"
                                   "\x08\0\0\0\0"
                                   "\x12\1\0\0\0"
                                   "\0after the end")),
              bare);
    // The first save number is kept when the command is repeated.
    EXPECT_EQ(parseSave(inTheHouse("\x0b\5\0\x0b\6\0\0")).saveNumber, 5);
    // The data stops after a complete command without the closing zero. That is noted in `ending`
    // and is not an error, unlike data that breaks off inside a command.
    EXPECT_EQ(parseSave(inTheHouse("\2\1\1")).ending, SaveGame::Ending::Unmarked);
    // A stored truth value of 2 reads as false, not as true.
    EXPECT_EQ(parseSave(inTheHouse("\1\1\0R\1\1\0f\0\2\0")).records.at(0).fields.at(0).value,
              FieldValue(false));
    // The field count 0x80 is -128 as a signed byte. It yields no fields instead of a search for
    // 128 of them.
    EXPECT_THAT(parseSave(inTheHouse("\1\1\0R\x80\0")).records.at(0).fields, IsEmpty());
    EXPECT_EQ(parseSave(fixture("older")).level, "Mesicek");
}

// Lengths are octal escapes: \12 is 10, the length of IconFletna. Dropped names still count toward
// the stored number and must be read past, or the next command would start in the wrong place.
// Achievements keep their first occurrence, whereas items may repeat.
TEST(SaveCodec, DropsUnknownItemsAndUnknownOrRepeatedAchievements) {
    const SaveGame game = parseSave(inTheHouse("\4\3\2\0..\12\0IconFletna\7\0IconSem"
                                               "\5\4\4\0Sova\1\0?\4\0Jing\4\0Sova\0"));
    EXPECT_THAT(game.items, ElementsAre("IconSem"));
    EXPECT_THAT(game.achievements, ElementsAre("Sova", "Jing"));
}

TEST(SaveCodec, RefusesDamage) {
    Bytes padded = inTheHouse("\0");
    // One byte over the limit. The padding follows the end mark, where it would otherwise be
    // ignored, so it is the size alone that is refused.
    padded.resize(save::kMaxSize + 1);
    // The message shows which check refused the data, so a case cannot pass through an unrelated
    // error. Escapes are octal here too: \11 is command 9 and \13 is place 11. The last five cases
    // put a NaN or an infinity into each kind of real number the format stores.
    const std::pair<Bytes, const char*> cases[] = {
        {bytesOf("Q3"), "Invalid save file!"},
        {bytesOf("Q3S\1\2\5\0Domek\0"), "Invalid save file!"},
        {fixture("too-large"), "Invalid save file!"},
        {padded, "Invalid save file!"},
        {bytesOf("Q3S\0\2\10\0../Domek\0"), "no level named"},
        {inTheHouse(""), "end of data"},
        {inTheHouse("\4\1\7\0Icon"), "end of data"},
        {inTheHouse("\11"), "UNKNOWN State command: 9"},
        {inTheHouse("\1\1\0R\1\1\0f\4\0"), "UNKNOWN State type: 4"},
        {inTheHouse("\7\0\0\0\0\0\0\0"), "no place 0"},
        {inTheHouse("\7\0\0\13\0\0\0\0"), "no place 11"},
        {inTheHouse("\1\1\0R\1\1\0r\2\0\0\xc0\x7f\0"), "not finite"},
        {inTheHouse("\3\0\0\0\0\x80\x7f\0\0\0\0\0"), "not finite"},
        {inTheHouse("\3\0\0\0\0\0\0\0\0\x80\xff\0"), "not finite"},
        {inTheHouse("\6\0\0\0\0\0\0\xf0\x7f\0"), "not finite"},
        {inTheHouse("\x12\0\0\0\0\x08\0\0\xc0\x7f\0"), "not finite"},
    };
    // Either step may refuse the data, so unpacking and parsing both run inside the checked call.
    for (const auto& damaged : cases)
        EXPECT_THAT([&] { (void)parseSave(unpackSave(damaged.first)); },
                    ThrowsMessage<Error>(HasSubstr(damaged.second)));
}

// The number of items is stored in one byte. 256 would be written as 0, and the reader would then
// take the names for commands.
TEST(SaveCodec, WritesNoCountThatWouldWrap) {
    SaveGame game = newGameSave(0);
    game.items.assign(256, "IconSem");
    EXPECT_THROW((void)writeSave(game), Error);
}

// Leaving the level Mesic, music from Mesicek or a Planeta pack is kept as well as its own. Other
// music is left out of the save, but the save itself is still made.
TEST(CaptureSave, KeepsOnlyTheLevelsOrAPlanetsMusic) {
    for (const auto& [name, kept] : {std::pair{"Mesic/A", true},
                                     {"Mesicek/A", true},
                                     {"PlanetaMnisi/A", true},
                                     {"Univerzal/A", false},
                                     {"Krater/A", false}})
        EXPECT_EQ(captureSave({}, {.level = "Mesic", .music = {{name}}})->music.has_value(), kept) << name;
}

// The picture depends on Krater.odstrelen, 70 before and 71 after. The view depends on its tag:
// with an empty one the save is made without it.
TEST(CaptureSave, InSpaceThePictureFollowsTheVesselAndTheViewNeedsATag) {
    Progress progress;
    Situation situation{.level = "Vesmir", .space = {{"", UfoState::UFO_SOPOUCHOVA}}};
    EXPECT_EQ(captureSave(progress, situation)->picture, 70);
    EXPECT_FALSE(captureSave(progress, situation)->space);

    progress.Krater.odstrelen = true;
    situation.space->tag = "Ovladac";
    EXPECT_EQ(captureSave(progress, situation)->picture, 71);
    EXPECT_EQ(captureSave(progress, situation)->space, situation.space);
}

// At drak = 3 the temple has no picture, and an empty name belongs to no level. Both give an empty
// result, which callers must test before using it.
TEST(CaptureSave, GivesNothingWithoutAPicture) {
    Progress progress;
    progress.Chram.drak = 3;
    EXPECT_FALSE(captureSave(progress, {.level = "Chram"}));
    EXPECT_FALSE(captureSave(progress, {.level = ""}));
}

TEST(ApplySave, ReplacesTheListsAndTheMusicButKeepsWhatTheSaveLacks) {
    Progress progress;
    applySave(parseSave(fixture("resume")), progress);
    EXPECT_EQ(progress.musicName, "Spodek2/Hudba");
    EXPECT_EQ(progress.musicVolume, 0.5);
    EXPECT_EQ(progress.musicStart, 1234);
    EXPECT_THAT(progress.items, ElementsAre("IconTrubka", "IconSem"));
    EXPECT_THAT(progress.achievements, ElementsAre("Kudla", "Sova"));
    EXPECT_EQ(progress.gameTime, 900'000);
    // The master volume is not part of a save, so applying one leaves it at its initial value.
    EXPECT_EQ(progress.masterVolume, 1);

    // Applied on top of the first save, so anything left over would show. The music name and both
    // lists must come out empty, not joined to what was there.
    applySave(parseSave(fixture("space")), progress);
    EXPECT_EQ(progress.levelName, "Vesmir");
    EXPECT_EQ(progress.vesmirState, 6);
    EXPECT_EQ(progress.musicName, "");
    EXPECT_THAT(progress.items, IsEmpty());
    EXPECT_THAT(progress.achievements, IsEmpty());
    EXPECT_EQ(std::pair(progress.skretFromId, progress.skretToId), std::pair(7, -1));
    EXPECT_EQ(progress.Spodek2.vodaHladina, 12.5);
    EXPECT_EQ(progress.Chram.pec, "O");
}

} // namespace
} // namespace q3
