#pragma once

#include <map>
#include <string>

namespace q3 {

/// A map by name that is searched with a `string_view` and walked in the same order on every run.
template <class Value>
using StringMap = std::map<std::string, Value, std::less<>>;

} // namespace q3
