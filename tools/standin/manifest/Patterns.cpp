/*
 * Expands two notations in manifest texts: angle brackets that make one pattern stand for several
 * names, and dollar signs that stand for the value of a variable. matches() turns a pattern into
 * names, each with the variables its brackets chose, and substitute() fills such a set of
 * variables into a text. Both cut their input from the left through a view into the node's text.
 * An expression in brackets goes through substitute() again before it is read as a number.
 */
#include "manifest/Patterns.h"

#include "manifest/Arithmetic.h"

#include <cctype>
#include <cmath>

namespace q3::standin {
namespace {

constexpr auto kNowhere = std::string_view::npos;
// Bounds both ends of a range, which keeps a list to 200001 texts at most.
constexpr double kLargestRangeEnd = 100'000;

/// A digit alone, so that "$1a" needs no brackets, or a whole word.
std::size_t nameLength(std::string_view text) {
    // Reading past the end gives 0, which is neither digit nor letter and so stops the loop.
    const auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    if (std::isdigit(at(0)))
        return 1;
    std::size_t length = 0;
    while (std::isalnum(at(length)) || at(length) == '_')
        ++length;
    return length;
}

// Expects `text` to begin with the opening bracket and counts both outer brackets: "(a+(b))c"
// gives 7.
std::size_t bracketLength(std::string_view text, const Node& source) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return i + 1;
    }
    source.fail("'$(' is not closed in '{}'", source.text());
}

const Node& lookUp(std::string_view name, const Variables& variables, const Node& source) {
    const auto variable = variables.find(name);
    if (variable == variables.end())
        source.fail("unknown variable '${}'", name);
    return variable->second;
}

std::string textOf(const Node& value) {
    return value.isNull() ? "" : value.text();
}

std::string bracketValue(std::string_view inside, const Variables& variables, const Node& source) {
    // A lone name is a variable, even a digit if a variable has that name. Without a variable 5,
    // "$(5)" is the number 5, while an unknown word goes to lookUp() and fails there.
    if (nameLength(inside) == inside.size() && (variables.contains(inside) || !evaluate(inside)))
        return textOf(lookUp(inside, variables, source));
    return fmt::format("{:.10g}", substitute(source.withText(std::string(inside)), variables).number());
}

/// "2*$x" must double all of "a+b".
bool needsBrackets(std::string_view before, std::string_view value, std::string_view after) {
    // A minus binds only what follows it: with "3+2" for x, "10-$x" needs brackets to give 5 and
    // not 9, but "$x-10" needs none.
    constexpr std::string_view kBinding = "*/%-";
    const auto left = before.find_last_not_of(' ');
    const auto right = after.find_first_not_of(' ');
    const bool bound = (left != kNowhere && kBinding.find(before[left]) != kNowhere) ||
                       (right != kNowhere && after[right] != '-' && kBinding.find(after[right]) != kNowhere);
    // The search starts at the second letter, so the sign of "-3" asks for no brackets. Text that
    // evaluate() cannot read stays as it is.
    return bound && value.find_first_of("+-*/%", 1) != kNowhere && evaluate(value);
}

// Combines each match so far with each value, the values changing fastest. An empty `values` would
// leave no matches at all.
void extend(std::vector<Match>& matches, const std::vector<std::string>& values,
            const std::vector<std::string>& variables, const Node& pattern) {
    std::vector<Match> extended;
    for (const Match& match : matches) {
        for (const std::string& value : values) {
            Match& longer = extended.emplace_back(match);
            longer.name += value;
            for (const std::string& variable : variables)
                longer.variables.insert_or_assign(variable, pattern.withText(value));
        }
    }
    matches = std::move(extended);
}

std::vector<std::string> alternatives(std::string_view text) {
    std::vector<std::string> values(1);
    for (const char letter : text) {
        if (letter == '|')
            values.emplace_back();
        else
            values.back() += letter;
    }
    return values;
}

} // namespace

Node substitute(const Node& text, const Variables& variables) {
    std::string_view rest = text.text();
    // Lets a variable hand on a list or a map whole, where the loop below can only paste text.
    if (rest.starts_with('$') && nameLength(rest.substr(1)) == rest.size() - 1) {
        const Node& value = lookUp(rest.substr(1), variables, text);
        return value.isText() ? text.withText(value.text()) : value;
    }
    std::string result;
    // Values go to `result` and are not searched again, so a '$' inside a value stays as it is.
    for (auto dollar = rest.find('$'); dollar != kNowhere; dollar = rest.find('$')) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        const bool bracketed = rest.starts_with('(');
        const auto length = bracketed ? bracketLength(rest, text) : nameLength(rest);
        const auto value = bracketed ? bracketValue(rest.substr(1, length - 2), variables, text)
                                     : textOf(lookUp(rest.substr(0, length), variables, text));
        rest.remove_prefix(length);
        result += needsBrackets(result, value, rest) ? "(" + value + ")" : value;
    }
    return text.withText(result.append(rest));
}

std::vector<std::string> rangeValues(std::string_view text) {
    const auto dots = text.find("..");
    if (dots == kNowhere)
        return {};
    const auto first = evaluate(text.substr(0, dots));
    const auto last = evaluate(text.substr(dots + 2));
    if (!first || !last || std::abs(*first) > kLargestRangeEnd || std::abs(*last) > kLargestRangeEnd)
        return {};
    // A leading zero asks for the width of the first number: "01..12" starts with 01, while
    // "0..12" has width 1 and stays unpadded.
    const std::size_t digits = text.starts_with('0') ? dots : 1;
    const long step = *last < *first ? -1 : 1;
    std::vector<std::string> values;
    // Stops one step past the last value, which works both ways: "3..1" gives 3, 2, 1 and "5..5"
    // gives 5.
    for (long value = std::lround(*first); value != std::lround(*last) + step; value += step)
        values.push_back(fmt::format("{:0{}}", value, digits));
    return values;
}

std::vector<Match> matches(const Node& pattern) {
    std::vector<Match> result(1);
    std::string_view rest = pattern.text();
    for (int part = 1;; ++part) {
        const auto open = rest.find('<');
        // Without a '<' this searches from the end and finds nothing, so a plain rest or an
        // unclosed '<' is added as literal text below.
        const auto close = rest.find('>', open);
        if (close == kNowhere)
            break;
        auto inside = rest.substr(open + 1, close - open - 1);
        std::vector variables{std::to_string(part)};
        // "<n=1..3>" as the first part sets both $1 and $n.
        if (const auto equals = inside.find('='); equals != kNowhere) {
            variables.emplace_back(inside.substr(0, equals));
            inside.remove_prefix(equals + 1);
        }
        std::vector<std::string> values;
        for (const std::string& alternative : alternatives(inside)) {
            // An empty range marks a literal alternative, so "<1..3|X>" gives 1, 2, 3 and X.
            const auto range = rangeValues(alternative);
            if (range.empty())
                values.push_back(alternative);
            values.insert(values.end(), range.begin(), range.end());
        }
        extend(result, {std::string(rest.substr(0, open))}, {}, pattern);
        extend(result, values, variables, pattern);
        rest.remove_prefix(close + 1);
    }
    extend(result, {std::string(rest)}, {}, pattern);
    return result;
}

} // namespace q3::standin
