#pragma once

#include <cstddef>
#include <cstdint>

/// What the parser and the writer of saves agree on; see docs/saves.md.
namespace q3::save {

/// "Q3S" and a zero byte.
inline constexpr std::int32_t kMagic = 5452625;
/// A real save is about 4 KiB.
inline constexpr std::size_t kMaxSize = 1 << 20;

enum Command : std::uint8_t {
    CMD_END = 0,
    CMD_STATES = 1,
    CMD_POSITION = 2,
    CMD_MUSIC = 3,
    CMD_ITEMS = 4,
    CMD_ACHIEVEMENTS = 5,
    CMD_GAMETIME = 6,
    CMD_VESMIR = 7, ///< the view of space
    CMD_RESUME_VOLUME = 8,
    CMD_SAVE_NUM = 11,
    CMD_RESUME_POS = 18,
    CMD_PLANETY = 20, ///< "planets": skipped, and never written
};

enum class FieldType : std::uint8_t { Flag, Integer, Real, Text };

} // namespace q3::save
