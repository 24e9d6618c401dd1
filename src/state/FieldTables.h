#pragma once

#include "state/Field.h"
#include "state/Records.h"

namespace q3 {

struct FieldTable {
    /// The record's name.
    std::string_view name;
    std::vector<Field> fields;
};

/// Every record with every field, in the order of declaration, pointing into `records`.
[[nodiscard]] std::vector<FieldTable> fieldTables(Records& records);

} // namespace q3
