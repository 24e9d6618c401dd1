/*
 * Decides what a pair of bubbles bursts into, which slot takes a piece and how the bubbles float,
 * with no state besides one constant table. burstRow() turns sizes and colours into a row number,
 * which the caller keeps until the burst plays and then hands to pieces(). slotForPiece() finds a
 * place for a piece, and drift() moves the bodies in place, once per frame.
 */
#include "scenes/spout/sopouchy/BubbleRules.h"

#include <algorithm>
#include <array>

namespace q3::sopouchy::bubbles {

namespace {

constexpr Piece B1{true, 1};
constexpr Piece B2{true, 2};
constexpr Piece B3{true, 3};
constexpr Piece N1{false, 1};
constexpr Piece N2{false, 2};
constexpr Piece N3{false, 3};

// burstRow() returns indexes into this table as plain numbers, so the rows must keep their order.
// Each row has the mass of its pair: sizes 3 and 4 weigh 4 + 8 = 12, and row 19 gives one 3 and
// four 2s, again 4 + 8.
const std::array<std::vector<Piece>, 26>& table() {
    static const std::array<std::vector<Piece>, 26> rows{{
        {B1, N1},
        {B1, B1, B1},
        {B1, N1, N1},
        {N1, B1, B1},
        {N1, N1, N1},
        {B1, B2, B2},
        {N1, N2, N2},
        {B1, B1, B2, B2},
        {N1, N1, N2, N2},
        {B1, N1, N2, N2},
        {N1, B1, B2, B2},
        {B1, B1, B2, B2, B2, B2},
        {N1, N1, N2, N2, N2, N2},
        {B1, B1, N2, N2, N2, N2},
        {N1, N1, B2, B2, B2, B2},
        {B1, B1, B1, B1, B1, B1, B1, B1, B1},
        {B1, N1, N1, N1, N1, N1, N1, N1, N1},
        {N1, B1, B1, B1, B1, B1, B1, B1, B1},
        {N1, N1, N1, N1, N1, N1, N1, N1, N1},
        {B3, B2, B2, B2, B2},
        {N3, B2, B2, B2, B2},
        {B3, N2, N2, N2, N2},
        {N3, N2, N2, N2, N2},
        {B1, B1, N1, N1},
        {B2, B2, N2, N2},
        {N2, N1, N1, N1, N1, N1, B2, B2, B1, B1, B1, B1, B1},
    }};
    return rows;
}

/// The first row of each pair of sizes whose rows go by both colours: both blue, small blue, small
/// non-blue, both non-blue. Other pairs have rows of their own.
int byColours(int first, bool smallBlue, bool bigBlue) {
    if (smallBlue && bigBlue)
        return first;
    if (smallBlue)
        return first + 1;
    if (bigBlue)
        return first + 2;
    return first + 3;
}

constexpr double kPush = 360;
constexpr double kTouching = 0.0001;
constexpr double kSpring = 0.01;
constexpr double kPull = 0.005;
constexpr double kPace = 10;
constexpr double kLongestStep = 6;

} // namespace

// The smaller size must come first, because the two form a two-digit key: 2 and 4 give 24, while 4
// and 2 would give 42 and no row.
std::optional<int> burstRow(int smallSize, bool smallBlue, int bigSize, bool bigBlue) {
    if (smallSize == bigSize) {
        if (smallBlue == bigBlue)
            return std::nullopt;
        switch (smallSize) {
        case 1: return 0;
        case 2: return 23;
        case 3: return 24;
        case 4: return 25;
        default: return std::nullopt;
        }
    }
    switch (smallSize * 10 + bigSize) {
    case 12: return byColours(1, smallBlue, bigBlue);
    // The small bubble's colour does not count here: a non-blue 1 with a blue 3 gives row 5, all
    // blue.
    case 13: return bigBlue ? 5 : 6;
    case 23: {
        // Its rows go both blue, both non-blue, then the mixed pairs.
        if (smallBlue == bigBlue)
            return smallBlue ? 7 : 8;
        return smallBlue ? 9 : 10;
    }
    case 24: {
        if (smallBlue == bigBlue)
            return smallBlue ? 11 : 12;
        return smallBlue ? 13 : 14;
    }
    case 14: return byColours(15, smallBlue, bigBlue);
    case 34: return byColours(19, smallBlue, bigBlue);
    default: return std::nullopt;
    }
}

// The span points into the static table, so it stays valid; at() throws for a row outside 0 to 25.
std::span<const Piece> pieces(int row) {
    return table().at(static_cast<std::size_t>(row));
}

std::size_t slotForPiece(std::span<const SlotUse> slots) {
    for (std::size_t slot = slots.size(); slot-- > 0;)
        if (slots[slot].hasBubble && !slots[slot].visible && !slots[slot].dragged)
            return slot;
    for (std::size_t slot = slots.size(); slot-- > 0;)
        if (!slots[slot].hasBubble)
            return slot;
    return slots.size();
}

void drift(std::span<Body> bodies, double seconds) {
    for (Body& body : bodies) {
        if (!body.visible || body.dragged)
            continue;
        Point force{-kSpring * body.at.x, -kSpring * body.at.y};
        for (const Body& other : bodies) {
            if (&other == &body || !other.visible || !other.free)
                continue;
            const Point apart = body.at - other.at;
            double d2 = apart.x * apart.x + apart.y * apart.y;
            // The pieces of a burst start at one point. Without this the division would give NaN;
            // with it the force is 0 until one of the two has moved.
            if (d2 == 0)
                d2 = kTouching;
            // Push and pull cancel where 360 / d2 = 0.005, about 268 units apart: nearer bubbles
            // part, farther ones close in.
            force.x += kPush / d2 * apart.x - kPull * apart.x;
            force.y += kPush / d2 * apart.y - kPull * apart.y;
        }
        if (!body.free)
            continue;
        // The stored velocity is the last step, not a speed per second: at 1/60 s a sixth of it
        // carries over, which damps the motion. The limit of 6 holds per axis and tames the huge
        // push between almost touching bubbles.
        const Point step{
            std::clamp((body.velocity.x + force.x) * kPace * seconds, -kLongestStep, kLongestStep),
            std::clamp((body.velocity.y + force.y) * kPace * seconds, -kLongestStep, kLongestStep)};
        body.at.x += step.x;
        body.at.y += step.y;
        body.velocity = step;
    }
}

} // namespace q3::sopouchy::bubbles
