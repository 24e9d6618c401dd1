#pragma once

#include "engine/core/StringMap.h"

#include <string_view>

namespace q3 {

/// The value under that name, or an empty one: 0 for an id.
template <class Value>
Value lookUp(const StringMap<Value>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? Value{} : found->second;
}

} // namespace q3
