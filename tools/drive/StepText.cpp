/*
 * Parses the text of steps into names, whole numbers, points and targets, and fails with an error
 * that quotes the text when it cannot. Targets build on points, and points on single numbers. The
 * pieces handed back are views into the argument, so the caller's string must outlive them.
 */
#include "drive/StepText.h"

#include "engine/core/Error.h"

#include <charconv>
#include <cmath>

namespace q3 {

namespace {

using Text = std::string_view;

double readNumber(Text text, Text whole) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character it can't use, so `end` must reach the end of the
    // text: "12px" and "1 " fail. It also accepts "inf" and "nan", hence the finite check.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        fail("\"{}\" is not a pair of numbers X,Y", whole);
    return number;
}

} // namespace

std::pair<Text, Text> splitStep(Text text) {
    const std::size_t colon = text.find(':');
    // Only the first colon splits: "a:b:c" gives "a" and "b:c". Without one, `substr` with `npos`
    // takes the whole text.
    return {text.substr(0, colon), colon == Text::npos ? Text() : text.substr(colon + 1)};
}

int readInteger(Text text, int lowest, int highest, Text what) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest)
        fail("\"{}\" is not {} from {} to {}", text, what, lowest, highest);
    return number;
}

Point readPoint(Text text) {
    const std::size_t comma = text.find(',');
    if (comma == Text::npos)
        fail("\"{}\" is not a pair of numbers X,Y", text);
    return {readNumber(text.substr(0, comma), text), readNumber(text.substr(comma + 1), text)};
}

TargetText readTarget(Text text) {
    const std::size_t at = text.find('@');
    const TargetText target{text.substr(0, at),
                            at == Text::npos ? std::nullopt : std::optional(readPoint(text.substr(at + 1)))};
    if (target.name.empty())
        fail("\"{}\" names no target", text);
    if (const auto fraction = target.fraction;
        fraction && (fraction->x < 0 || fraction->x > 1 || fraction->y < 0 || fraction->y > 1))
        fail("The fractions in \"{}\" must lie from 0 to 1", text);
    return target;
}

} // namespace q3
