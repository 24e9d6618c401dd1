/*
 * Computes sums written as text by recursive descent, and makes repeatable noise. Control goes
 * from sum to product to factor, which binds tightest and returns to sum inside brackets. They
 * share the unread rest of the text, which shrinks from the front. A syntax error only sets a
 * flag, and result judges it at the end.
 */
#include "manifest/Arithmetic.h"

#include "engine/core/Angle.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace q3::standin {
namespace {

// The opening includes the bracket, so a plain "(" is just the function that returns its argument.
struct Function {
    std::string_view opening;
    double (*apply)(double);
};

constexpr Function kFunctions[] = {
    {"(", [](double x) { return x; }},
    {"sin(", [](double x) { return std::sin(degrees(x)); }},
    {"cos(", [](double x) { return std::cos(degrees(x)); }},
    {"floor(", [](double x) { return std::floor(x); }},
    {"abs(", [](double x) { return std::abs(x); }},
    {"noise(", noise},
};

class Calculator {
public:
    explicit Calculator(std::string_view text) : mRest(text) {}

    // Text left over is an error too: "2 3" stops with "3" unread. Dividing by zero fails the
    // finite test.
    std::optional<double> result() {
        const double value = sum();
        return !mMalformed && mRest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    double sum() {
        for (double value = product();;) {
            if (take("+"))
                value += product();
            else if (take("-"))
                value -= product();
            else
                return value;
        }
    }

    // Works from left to right. `%` keeps the sign of its left side, so "-7 % 3" is -1.
    double product() {
        for (double value = factor();;) {
            if (take("*"))
                value *= factor();
            else if (take("/"))
                value /= factor();
            else if (take("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (take("-"))
            return -factor();
        if (take("+"))
            return factor();
        for (const Function& function : kFunctions) {
            if (take(function.opening)) {
                const double argument = sum();
                mMalformed |= !take(")");
                return function.apply(argument);
            }
        }
        double value = 0;
        // If no number stands here, `end` is the start, so nothing is consumed and the value stays
        // 0.
        const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), value);
        mMalformed |= error != std::errc{};
        mRest.remove_prefix(end - mRest.data());
        return value;
    }

    // Skips spaces even when the token does not match, which also clears them from the end of the
    // text.
    bool take(std::string_view token) {
        while (mRest.starts_with(' '))
            mRest.remove_prefix(1);
        if (!mRest.starts_with(token))
            return false;
        mRest.remove_prefix(token.size());
        return true;
    }

    std::string_view mRest;
    bool mMalformed = false;
};

} // namespace

std::optional<double> evaluate(std::string_view text) {
    return Calculator(text).result();
}

double noise(double argument) {
    // Without the 1, the argument 0 has no bits set and would stay 0 through every round.
    auto bits = std::bit_cast<std::uint64_t>(argument) + 1;
    for (int round = 0; round < 3; ++round)
        bits = (bits ^ bits >> 31) * 0x9e3779b97f4a7c15;
    // 53 bits fit a double exactly, and the scaling keeps the result below 1.
    return std::ldexp(static_cast<double>(bits >> 11), -53);
}

} // namespace q3::standin
