/*
 * Moves game state between `Records` and stored names and values, by way of `fieldTables`.
 * `recordValues` copies all fields out and `loadRecords` puts stored ones back; `assignField` and
 * `fieldHolds` take a single field as text, which `readAssignment` splits and looks up. The tables
 * must live as long as any `Field` found in them is used, so each of these functions keeps its
 * own.
 */
#include "state/RecordValues.h"

#include "engine/core/Error.h"
#include "state/FieldTables.h"
#include "state/Levels.h"

#include <algorithm>

namespace q3 {

namespace {

const Field* findField(const std::vector<FieldTable>& tables, std::string_view record,
                       std::string_view name) {
    const auto table = std::ranges::find(tables, record, &FieldTable::name);
    if (table == tables.end())
        return nullptr;
    const auto field = std::ranges::find(table->fields, name, &Field::name);
    return field == table->fields.end() ? nullptr : &*field;
}

/// "Record.field=value", taken apart.
struct Assignment {
    // Refers into the tables given to `readAssignment`; both views refer into the assignment's
    // text.
    const Field& field;
    std::string_view path;
    std::string_view text;

    [[noreturn]] void refuse() const { fail("{} cannot hold \"{}\"", path, text); }
};

Assignment readAssignment(const std::vector<FieldTable>& tables, std::string_view assignment) {
    // The first `=` ends the path, so the value may hold dots and further equals signs.
    const std::size_t equals = assignment.find('=');
    const std::string_view path = assignment.substr(0, equals);
    const std::size_t dot = path.find('.');
    if (equals == std::string_view::npos || dot == std::string_view::npos)
        fail("Expected Record.field=value, not \"{}\"", assignment);
    const Field* field = findField(tables, path.substr(0, dot), path.substr(dot + 1));
    if (!field)
        fail("There is no field {}", path);
    return {*field, path, assignment.substr(equals + 1)};
}

} // namespace

std::vector<RecordValues> recordValues(const Records& records) {
    // `fieldTables` takes records that can be changed, hence the copy.
    Records copy = records;
    std::vector<RecordValues> values;
    for (const FieldTable& table : fieldTables(copy)) {
        values.push_back({std::string(table.name)});
        for (const Field& field : table.fields)
            values.back().fields.push_back({std::string(field.name), field.value()});
    }
    return values;
}

void loadRecords(Records& records, std::span<const RecordValues> stored) {
    Records initial;
    const std::vector<FieldTable> initialTables = fieldTables(initial);
    const std::vector<FieldTable> tables = fieldTables(records);
    for (const RecordValues& record : stored) {
        // Older saves hold a record for each half of the small moon.
        const std::string_view recordName = canonicalLevelName(record.name);
        for (const auto& [name, value] : record.fields) {
            const Field* field = findField(tables, recordName, name);
            // An unknown field is skipped, while a refused value is replaced by a new game's, so
            // nothing from before the load remains there.
            if (field && !field->load(value))
                field->assign(findField(initialTables, recordName, name)->value());
        }
    }
}

void assignField(Records& records, std::string_view assignment) {
    const std::vector<FieldTable> tables = fieldTables(records);
    const Assignment named = readAssignment(tables, assignment);
    if (!named.field.parse(named.text))
        named.refuse();
}

bool fieldHolds(Records& records, std::string_view assignment) {
    const std::vector<FieldTable> tables = fieldTables(records);
    const Assignment named = readAssignment(tables, assignment);
    // The text is read into a variable of the field's own type, and compared with the field.
    return std::visit(
        [&](auto* place) {
            auto wanted = *place;
            // The third part is left empty, as in a row without valid values, so the text need
            // only be readable as the field's type.
            if (!Field{named.field.name, &wanted, {}}.parse(named.text))
                named.refuse();
            return wanted == *place;
        },
        named.field.place);
}

} // namespace q3
