#pragma once

#include <array>
#include <string_view>

/// The ids of the inventory items, which are also the names of their icons' timelines.
namespace q3::Items {

inline constexpr std::string_view kudla = "IconKudla";     ///< knife
inline constexpr std::string_view fletna = "IconFletna";   ///< flute
inline constexpr std::string_view lepidlo = "IconLepidlo"; ///< glue
inline constexpr std::string_view trubka = "IconTrubka";   ///< pipe elbow
inline constexpr std::string_view jing = "IconJingJang";   ///< Jing-Jang
inline constexpr std::string_view klic = "IconKlic";       ///< key
inline constexpr std::string_view plodA = "IconPlodA";     ///< fruit of breed A
inline constexpr std::string_view plodB = "IconPlodB";
inline constexpr std::string_view plodC = "IconPlodC";
inline constexpr std::string_view plodAB = "IconPlodAB"; ///< fruit of A crossed with B
inline constexpr std::string_view plodAC = "IconPlodAC";
inline constexpr std::string_view plodBC = "IconPlodBC";
inline constexpr std::string_view mandragora = "IconMandragora"; ///< mandrake
inline constexpr std::string_view salek = "IconSalek";           ///< cup
inline constexpr std::string_view sem = "IconSem";               ///< seed

/// What the inventory can hold: all but the flute, which has a button of its own.
inline constexpr std::array kCarried = {kudla, lepidlo, trubka, jing,   klic,       plodA, plodB,
                                        plodC, plodAB,  plodAC, plodBC, mandragora, salek, sem};

} // namespace q3::Items
