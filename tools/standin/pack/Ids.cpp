/*
 * Assigns each pack its id ranges by name and hands ids out from the top of a range downward. Any
 * name that is not listed counts as a level.
 */
#include "pack/Ids.h"

namespace q3::standin {
namespace {

using enum PackKind::Role;

// clang-format off
//                             images         timelines    meshes       sounds      strings
constexpr PackKind kCommon{Shared, {1, 1099},     {1, 479},    {1, 69},     {1, 364},   {0, 34}};
constexpr PackKind kVessel{Shared, {1100, 1299},  {480, 599},  {70, 99},    {365, 389}, {35, 64}};
// An empty range runs from 0 to -1, so the first `take` from it fails.
constexpr PackKind kPlanet{Planet, {},            {},          {},          {390, 399}, {}};
constexpr PackKind kLevel {Level,  {1300, 12383}, {600, 2967}, {100, 3661}, {400, 892}, {65, 254}};
// clang-format on

} // namespace

const PackKind& PackKind::of(std::string_view pack) {
    if (pack == "Univerzal")
        return kCommon;
    if (pack == "UniverzalPrasivka")
        return kVessel;
    return pack == "PlanetaTermiti" || pack == "PlanetaMnisi" ? kPlanet : kLevel;
}

std::uint16_t Ids::take(const Node& user) {
    // The range {1, 69} yields 69 first and 1 last; the next call fails and reports room for 69.
    if (mNext < mRange.first)
        user.fail("this pack has room for {} {}", mRange.last - mRange.first + 1, mThings);
    return static_cast<std::uint16_t>(mNext--);
}

} // namespace q3::standin
