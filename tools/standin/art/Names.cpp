/*
 * Reports an unknown name with suggestions, sorting the known names by their edit distance from
 * it.
 */
#include "art/Names.h"

#include "engine/core/Error.h"

#include <numeric>
#include <string>

namespace q3::art {
namespace {

constexpr std::size_t kListedWhole = 60;
constexpr std::size_t kNearest = 6;

/// Letters to add, drop or change; a name that holds the other counts as one edit away.
std::size_t distance(std::string_view a, std::string_view b) {
    if (a.find(b) != a.npos || b.find(a) != b.npos) {
        return 1;
    }
    // One row of the edit distance table is enough: `diagonal` holds the value up and to the left,
    // which `row` has already overwritten.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])});
            diagonal = std::exchange(row[i], best);
        }
    }
    return row.back();
}

} // namespace

void failUnknown(std::string_view what, std::string_view name, std::vector<std::string_view> known) {
    // The sort is stable, so equally near names keep their table order. It comes before the cut,
    // which leaves 6 names of a list longer than 60.
    std::ranges::stable_sort(known, {}, [name](std::string_view other) { return distance(name, other); });
    if (known.size() > kListedWhole) {
        known.resize(kNearest);
    }
    std::string list;
    for (const std::string_view each : known) {
        list.append(list.empty() ? "" : ", ").append(each);
    }
    fail("unknown {} \"{}\" (try {})", what, name, list);
}

} // namespace q3::art
