/*
 * Gives typed access to single fields of a record through pointers held in a variant. Stored
 * values go through load(), which converts, checks against the valid values and only then assigns.
 * Text goes through parse(), which checks its form but not the valid values. Either way a refused
 * input leaves the field as it was.
 */
#include "state/Field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace q3 {

namespace {

std::optional<double> asNumber(const FieldValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T>)
                return held;
            else
                return std::nullopt;
        },
        value);
}

template <class T>
std::optional<FieldValue> convertTo(const FieldValue& value) {
    // A value of the field's own type passes unchanged; the limit below is for conversions only.
    if (std::holds_alternative<T>(value))
        return value;
    if constexpr (std::is_arithmetic_v<T>) {
        const std::optional<double> number = asNumber(value);
        // Keeps the cast to int defined; NaN fails the comparison as well. The cast drops the
        // fraction, 7.9 giving 7, while a flag becomes true for anything but zero.
        if (number && std::abs(*number) <= std::numeric_limits<int>::max())
            return static_cast<T>(*number);
    }
    return std::nullopt;
}

bool parseInto(bool& flag, std::string_view text) {
    if (text != "true" && text != "false")
        return false;
    flag = text == "true";
    return true;
}

bool parseInto(std::string& field, std::string_view text) {
    field = text;
    return true;
}

template <class Number>
bool parseInto(Number& field, std::string_view text) {
    // Read into a local first, so that a failure leaves the field alone. The whole text must be
    // used up: "12x" is refused, as are an empty text and "2.5" for an integer.
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return false;
    field = number;
    return true;
}

} // namespace

// Both ends are included; a text is never within a range.
ValidValues ValidValues::between(double lowest, double highest) {
    ValidValues values;
    values.mRule = Range{lowest, highest};
    return values;
}

ValidValues ValidValues::oneOf(std::initializer_list<FieldValue> choices) {
    ValidValues values;
    values.mRule = std::vector(choices);
    return values;
}

bool ValidValues::contains(const FieldValue& value) const {
    if (const auto* range = std::get_if<Range>(&mRule)) {
        const std::optional<double> number = asNumber(value);
        return number && *number >= range->lowest && *number <= range->highest;
    }
    // Variants are equal only when their types are too: an integer 1 does not match a choice of
    // 1.0.
    if (const auto* choices = std::get_if<std::vector<FieldValue>>(&mRule))
        return std::ranges::find(*choices, value) != choices->end();
    return true;
}

FieldValue Field::value() const {
    return std::visit([](const auto* field) { return FieldValue(*field); }, place);
}

bool Field::load(const FieldValue& stored) const {
    // The converted value is what gets checked: 2.9 for an integer from 0 to 2 becomes 2 and is
    // accepted.
    const auto converted = std::visit([&]<class T>(T*) { return convertTo<T>(stored); }, place);
    if (!converted || !valid.contains(*converted))
        return false;
    assign(*converted);
    return true;
}

bool Field::parse(std::string_view text) const {
    return std::visit([&](auto* field) { return parseInto(*field, text); }, place);
}

void Field::assign(const FieldValue& value) const {
    // Any other type makes std::get throw.
    std::visit([&]<class T>(T* field) { *field = std::get<T>(value); }, place);
}

} // namespace q3
