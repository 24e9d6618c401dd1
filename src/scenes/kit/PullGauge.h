#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace q3 {

/// Which way a thing is pulled. Up is towards smaller y.
enum class Way { Up, Down };

/// What a pull's length counts.
enum class Measure {
    /// Only the part of the drag that goes the way.
    Along,
    /// The whole distance from the press.
    Straight,
};

/// How far and which way a finger must pull.
struct PullRule {
    Way way = Way::Down;
    /// More than this from the press completes it. At 0 any move that way from the one before does.
    double length = 0;
    Measure measure = Measure::Along;
    /// A drag longer than this that does not point the way strays; without it none does.
    std::optional<double> slack;
};

/// What one move of the finger amounts to.
struct PullReading {
    enum Kind { Nothing, Progress, Stray, Complete };

    Kind kind = Nothing;
    /// Of the length, from 0 to 1, for progress.
    double share = 0;

    friend bool operator==(const PullReading&, const PullReading&) = default;
};

/// The rule of a pull, in whatever units its points are given.
class PullGauge {
public:
    explicit PullGauge(const PullRule& rule) : mRule(rule) {}

    /// Measures from here, and that way from now on.
    void press(Point at) { mPressedAt = at; }
    void press(Point at, Way way);
    /// The finger has moved from `from` to `to`.
    [[nodiscard]] PullReading read(Point from, Point to) const;

private:
    /// How far the drag goes the way; negative when it goes the other way.
    [[nodiscard]] double along(Point drag) const;

    PullRule mRule;
    Point mPressedAt;
};

} // namespace q3
