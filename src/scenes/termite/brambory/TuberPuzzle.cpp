/*
 * Works out what a pull on a tuber does and writes it straight into the saved record. A table of
 * rules names, for each hotspot, the tubers that block it and up to three moves; `pull` carries
 * these out one height at a time through `down` and `up`, and returns only the moves that took
 * place, for the caller to animate.
 */
#include "scenes/termite/brambory/TuberPuzzle.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace q3::brambory {

namespace {

enum class Way { Down, Up };

/// A tuber that a pull moves; with `onlyAt`, only while it stands at that height.
struct Link {
    // 0 marks an unused slot of a rule, which `pull` skips.
    char tuber = 0;
    Way way = Way::Up;
    // 0 lets the link work at any height.
    int onlyAt = 0;
};

struct PullRule {
    std::string_view hotspot;
    /// The tubers whose moving clips block the pull.
    std::string_view blockers;
    std::array<Link, 3> links;
};

constexpr Link down(char tuber) {
    return {tuber, Way::Down};
}

constexpr Link up(char tuber, int onlyAt = 0) {
    return {tuber, Way::Up, onlyAt};
}

// With D at 2, F at 2 and B at 3, "D2" takes D to 3, F to 1 and B to 2; with B at 2 its link does
// nothing. No rule lowers H: G1 lifts it from 3 to 2 and E1 from 2 to 1.
constexpr PullRule kRules[] = {
    {"A1", "AC", {down('A'), up('C')}},
    {"B1", "BC", {down('B'), up('C', 2)}},
    {"B2", "BD", {down('B'), up('D', 3)}},
    {"D1", "DF", {down('D'), up('F')}},
    {"D2", "DFB", {down('D'), up('F'), up('B', 3)}},
    {"E1", "EH", {down('E'), up('H', 2)}},
    {"F1", "FE", {down('F'), up('E')}},
    {"F2", "FGD", {down('F'), up('G'), up('D')}},
    {"G1", "GH", {down('G'), up('H', 3)}},
    {"C1", "CB", {down('C'), up('B')}},
    {"C2", "CA", {down('C'), up('A')}},
};

constexpr std::string_view kHotspots[] = {"A1", "B1", "B2", "D1", "D2", "E1", "F1", "F2", "G1", "C1", "C2"};

/// The tubers with three heights; the others have two.
constexpr std::string_view kTall = "BCDFH";

} // namespace

// The digit in the hotspot's name is not compared with the record, so the caller must offer only
// the hotspot that matches the tuber's height. A link already at its limit adds no step, but the
// others still move.
std::vector<TuberStep> TuberPuzzle::pull(std::string_view hotspot, const Moving& moving) {
    const auto* rule = std::ranges::find(kRules, hotspot, &PullRule::hotspot);
    if (rule == std::end(kRules) || std::ranges::any_of(rule->blockers, moving))
        return {};
    std::vector<TuberStep> steps;
    for (const Link& link : rule->links) {
        if (link.tuber == 0 || (link.onlyAt != 0 && height(link.tuber) != link.onlyAt))
            continue;
        const std::optional<TuberStep> step = link.way == Way::Down ? down(link.tuber) : up(link.tuber);
        if (step)
            steps.push_back(*step);
    }
    return steps;
}

std::optional<TuberStep> TuberPuzzle::down(char tuber) {
    int& at = field(tuber);
    if (at >= lowest(tuber))
        return std::nullopt;
    ++at;
    return TuberStep{tuber, at - 1, at};
}

std::optional<TuberStep> TuberPuzzle::up(char tuber) {
    int& at = field(tuber);
    if (at <= 1)
        return std::nullopt;
    --at;
    return TuberStep{tuber, at + 1, at};
}

int TuberPuzzle::height(char tuber) const {
    return field(tuber);
}

int TuberPuzzle::lowest(char tuber) {
    return kTall.find(tuber) != std::string_view::npos ? 3 : 2;
}

bool TuberPuzzle::hasHotspot(char tuber, int height) {
    const std::string name{tuber, static_cast<char>('0' + height)};
    return std::ranges::find(kHotspots, name) != std::end(kHotspots);
}

std::span<const std::string_view> TuberPuzzle::hotspots() {
    return kHotspots;
}

// Can hand out a writable reference from a const method because the record is held by reference.
// Letters outside A to H throw.
int& TuberPuzzle::field(char tuber) const {
    switch (tuber) {
    case 'A': return mHeights.A;
    case 'B': return mHeights.B;
    case 'C': return mHeights.C;
    case 'D': return mHeights.D;
    case 'E': return mHeights.E;
    case 'F': return mHeights.F;
    case 'G': return mHeights.G;
    case 'H': return mHeights.H;
    default: throw std::invalid_argument("no tuber " + std::string(1, tuber));
    }
}

} // namespace q3::brambory
