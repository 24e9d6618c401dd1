#pragma once

#include "state/records/TermiteRecords.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace q3::brambory {

/// One tuber's move by one height, from `from` to `to` (1 is the top).
struct TuberStep {
    char tuber;
    int from;
    int to;

    friend bool operator==(const TuberStep&, const TuberStep&) = default;
};

/// The rules of the tubers (hlízy): pulling one down by its hotspot pushes the ones linked to it up. The
/// heights live in the record, which is the whole state of the puzzle; the clips that show the moves are the
/// scene's.
class TuberPuzzle {
public:
    /// Whether a tuber's clip is still moving it.
    using Moving = std::function<bool(char tuber)>;

    explicit TuberPuzzle(StatesBrambory& heights) : mHeights(heights) {}

    /// The steps of a pull on that hotspot ("D2"), made in the record in their order; none when a tuber that
    /// the pull names is still moving, or when no hotspot has that name.
    std::vector<TuberStep> pull(std::string_view hotspot, const Moving& moving);
    /// One height down or up, made in the record; none at the lowest height or at the top.
    std::optional<TuberStep> down(char tuber);
    std::optional<TuberStep> up(char tuber);

    [[nodiscard]] int height(char tuber) const;
    /// How many heights it has: 2 or 3.
    [[nodiscard]] static int lowest(char tuber);
    /// Whether the scene has a hotspot for that tuber at that height.
    [[nodiscard]] static bool hasHotspot(char tuber, int height);
    /// Every tuber hotspot, in the order of creation.
    [[nodiscard]] static std::span<const std::string_view> hotspots();

private:
    int& field(char tuber) const;

    StatesBrambory& mHeights;
};

} // namespace q3::brambory
