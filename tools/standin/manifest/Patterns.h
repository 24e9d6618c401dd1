#pragma once

#include "engine/core/StringMap.h"
#include "manifest/Node.h"

namespace q3::standin {

using Variables = StringMap<Node>;

/// The text with its `$name` and `$(...)` filled in. A text that is one variable becomes that variable's
/// value.
Node substitute(const Node& text, const Variables& variables);

/// "1..3" or "01..12" as a list of texts; empty if the text is no range.
std::vector<std::string> rangeValues(std::string_view text);

/// One of the names that a pattern stands for.
struct Match {
    std::string name;
    /// `$1`, `$2`, ... and those that the pattern names.
    Variables variables;
};

/// Every name of "Let<0..1><A|B>", the last part changing fastest. A plain name gives itself, without
/// variables.
std::vector<Match> matches(const Node& pattern);

} // namespace q3::standin
