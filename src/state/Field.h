#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace q3 {

/// A flag, an integer, a real or a text.
using FieldValue = std::variant<bool, int, double, std::string>;

/// The values that a loaded field may take. By default, all.
class ValidValues {
public:
    [[nodiscard]] static ValidValues between(double lowest, double highest);
    [[nodiscard]] static ValidValues oneOf(std::initializer_list<FieldValue> choices);

    [[nodiscard]] bool contains(const FieldValue& value) const;

private:
    struct Range {
        double lowest;
        double highest;
    };

    std::variant<std::monostate, Range, std::vector<FieldValue>> mRule;
};

/// One row of a field table: a field of one particular record, reachable by its name.
struct Field {
    std::string_view name;
    std::variant<bool*, int*, double*, std::string*> place;
    ValidValues valid;

    [[nodiscard]] FieldValue value() const;
    /// Takes a stored value, converting between flags and numbers. Changes nothing and returns false when
    /// the field cannot hold it or it is not valid.
    [[nodiscard]] bool load(const FieldValue& stored) const;
    /// Takes "true" or "false", a number or a text, as the field's type asks; valid or not.
    /// Changes nothing and returns false for anything else.
    [[nodiscard]] bool parse(std::string_view text) const;
    /// The value must be of the field's own type.
    void assign(const FieldValue& value) const;
};

} // namespace q3
