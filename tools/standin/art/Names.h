#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace q3::art {

/// Throws an `Error` that offers the known names nearest to `name`, or all of them when they are few.
[[noreturn]] void failUnknown(std::string_view what, std::string_view name,
                              std::vector<std::string_view> known);

template <class Table>
std::vector<std::string_view> namesOf(const Table& table) {
    std::vector<std::string_view> names;
    names.reserve(std::size(table));
    for (const auto& row : table) {
        names.push_back(row.name);
    }
    return names;
}

template <class Table>
const auto& rowNamed(const Table& table, std::string_view name, std::string_view what) {
    const auto row = std::ranges::find_if(table, [name](const auto& each) { return each.name == name; });
    if (row == std::end(table)) {
        failUnknown(what, name, namesOf(table));
    }
    return *row;
}

} // namespace q3::art
