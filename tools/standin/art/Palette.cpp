/*
 * Holds the colours of the worlds and turns colour text into a colour. A palette is looked up by
 * name in a constant table, and `colour` then resolves text against that palette's roles, the
 * plain colours shared by them all, or hex digits. Both lookups go through `rowNamed`, so an
 * unknown name ends in an error with suggestions.
 */
#include "art/Palette.h"

#include "art/Names.h"
#include "engine/core/Error.h"

#include <charconv>

namespace q3::art {
namespace {

template <class... Rgb>
constexpr Palette palette(std::string_view name, Rgb... rgb) {
    // Values are matched to the members of `Palette` by position, so the columns of the table must
    // follow the order of their declaration.
    return {name, Colour::hex(rgb)...};
}

// clang-format off
constexpr Palette kPalettes[] = {
    //                 sky       haze      far       ground    soil      rock      wood      leaf
    //                 water     metal     accent    bloom     glow      paper     ink
    palette("space",   0x12142e, 0x2c2a5a, 0x3f3f73, 0xa9a3bd, 0x6b6488, 0x8781a3, 0x8a6a55, 0x5fae94,
                       0x4f7fc4, 0xa3b1c6, 0xf2994a, 0xc77dd6, 0xffeeb0, 0xefe9dc, 0x241f3a),
    palette("home",    0x7fbfd0, 0xe4efd2, 0x86b3a0, 0x7fae4e, 0x74513a, 0x958f8a, 0x96663f, 0x4f9150,
                       0x5aa9c4, 0x93a3ab, 0xdd5f43, 0xf2a0b5, 0xfff0a8, 0xf7eed8, 0x33293a),
    palette("yellow",  0xe9b45c, 0xfbeab8, 0xd19a5a, 0xe8c04f, 0xa26d35, 0xc2935c, 0x8a5a36, 0x8d9e3e,
                       0x4fb0a8, 0x8d9c98, 0xcf4f3a, 0xb56aa8, 0xfff6c4, 0xfaf0d2, 0x3d2a24),
    palette("termite", 0x58ab9d, 0xe6efb8, 0x5d9a78, 0xa3b548, 0x97502f, 0xc07d4e, 0x74482f, 0x2f8557,
                       0x4aa6a6, 0x9a9d8c, 0xee7336, 0xe2588d, 0xf6ffae, 0xf6efd0, 0x2b2c26),
    palette("spout",   0x4b3a63, 0xd9917a, 0x74546f, 0x8c7280, 0x46364d, 0x6a5c72, 0x6f4b3e, 0x6f9a84,
                       0x58b5c0, 0x9aa0b0, 0xf06a35, 0xf2b84e, 0xffd68a, 0xf0e4d8, 0x271d2e),
    palette("monks",   0x8d9fd6, 0xfbe0cc, 0xa79bc4, 0x8fb883, 0x6f5a62, 0xb9aeb4, 0x8c5648, 0x4c8f78,
                       0x6fa8d0, 0xc9a85a, 0xc8423f, 0xf7b6c8, 0xfff3c9, 0xfaf2e4, 0x322a44),
    palette("gui",     0x2a2f45, 0x454c6b, 0x5d6484, 0xc9b58c, 0x5a4636, 0x8f8a86, 0x94673f, 0x6a9c58,
                       0x5a9cc0, 0xb8a26a, 0xe07b39, 0xd9667c, 0xffe9a0, 0xf5ead0, 0x352a30),
};
// clang-format on

struct NamedColour {
    // `rowNamed` and `namesOf` read this member by name, in this table as in `kPalettes`.
    std::string_view name;
    Colour colour;
};

// Expects a leading '#', which it skips. The digits must reach the end of the text, so a stray
// letter fails even when the length is right.
Colour parseHex(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end ||
        (text.size() != 7 && text.size() != 9)) {
        fail("\"{}\" is neither #rrggbb nor #rrggbbaa", text);
    }
    // With nine characters the last two digits are the opacity: "#ff000080" splits into 0xff0000
    // and 128 / 255, about 0.5.
    return text.size() == 7 ? Colour::hex(value) : Colour::hex(value >> 8).faded((value & 255) / 255.0);
}

} // namespace

// The reference points into the constant table, so it stays valid for the whole run.
const Palette& Palette::named(std::string_view name) {
    return rowNamed(kPalettes, name, "palette");
}

Colour Palette::colour(std::string_view text) const {
    if (text.ends_with('+') || text.ends_with('-')) {
        // Takes off one sign per call and applies it on the way back, so signs act from left to
        // right: "leaf+-" is lightened, then darkened. This comes before the test for '#', so hex
        // colours can carry signs too.
        const Colour base = colour(text.substr(0, text.size() - 1));
        return text.back() == '+' ? base.lighter() : base.darker();
    }
    if (text.starts_with('#')) {
        return parseHex(text);
    }
    // Built on each call because the roles are this palette's own members. The result is copied
    // out before the table goes away.
    const NamedColour colours[] = {
        {"sky", sky},       {"haze", haze},      {"far", far},        {"ground", ground}, {"soil", soil},
        {"rock", rock},     {"wood", wood},      {"leaf", leaf},      {"water", water},   {"metal", metal},
        {"accent", accent}, {"bloom", bloom},    {"glow", glow},      {"paper", paper},   {"ink", ink},
        {"red", kRed},      {"orange", kOrange}, {"yellow", kYellow}, {"green", kGreen},  {"teal", kTeal},
        {"blue", kBlue},    {"purple", kPurple}, {"pink", kPink},     {"brown", kBrown},  {"grey", kGrey},
        {"cream", kCream},  {"skin", kSkin},     {"white", kWhite},   {"black", kBlack}};
    return rowNamed(colours, text, "colour").colour;
}

} // namespace q3::art
