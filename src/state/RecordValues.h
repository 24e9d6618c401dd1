#pragma once

#include "state/Field.h"

#include <span>

namespace q3 {

struct Records;

struct NamedValue {
    std::string name;
    FieldValue value;

    bool operator==(const NamedValue&) const = default;
};

/// A record by names, the way saves and the driver see it. A save's may lack fields, or have unknown ones.
struct RecordValues {
    std::string name;
    std::vector<NamedValue> fields;

    bool operator==(const RecordValues&) const = default;
};

/// Every record with every field, in the order of declaration.
[[nodiscard]] std::vector<RecordValues> recordValues(const Records& records);

/// Takes stored values. Unknown names are passed over, fields that are not named stay as they are, and a
/// value that its field cannot take counts as the field's initial value.
void loadRecords(Records& records, std::span<const RecordValues> stored);

/// Carries out "Record.field=value". An unknown name or a value of the wrong type is an error.
void assignField(Records& records, std::string_view assignment);
/// Whether the field holds that value now, with the same errors.
[[nodiscard]] bool fieldHolds(Records& records, std::string_view assignment);

} // namespace q3
