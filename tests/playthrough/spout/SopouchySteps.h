#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "drive/Player.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/gnome/Skritek.h"
#include "game/gui/menu/Menu.h"
#include "scenes/kit/ScriptedScene.h"
#include "scenes/spout/sopouchy/BubbleRules.h"
#include "scenes/spout/sopouchy/Bubbles.h"
#include "state/Items.h"
#include "state/States.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

// The main road through the spouts: the totem rocked over, the spirit's bubbles gathered into the arch
// bubble for the book in the satellite, the crab pyramid, and down the slide to the totem cave.
namespace q3::sopouchy {

inline constexpr double kCrabPatience = 300;

/// The gnome's layer, in which the totem, the crabs and the bubbles' hotspots lie.
[[nodiscard]] inline Container& frontLayer(const Player& player) {
    return *player.gnome().parent();
}

/// Moves the held finger to a point of the gnome's layer over a few frames, following the camera as it goes.
inline Point moveFingerTo(Player& player, Point from, Point inLayer, int frames = 8) {
    Point at = from;
    for (int frame = 1; frame <= frames; ++frame) {
        const Point goal = frontLayer(player).localToGlobal(inLayer);
        const Point to = at + (goal - at) * (1.0 / (frames - frame + 1));
        player.hand().move(to);
        player.waitFrames(1);
        at = to;
    }
    return at;
}

// The totem

/// Where its foot stands, and how far up the head the finger holds it.
inline constexpr Point kTotemFoot{630.799, 678.25};
inline constexpr double kReach = 250;

/// The finger at angle `a` from upright (positive to the right), as the totem reads it.
[[nodiscard]] inline Point fingerAt(double grip, double a) {
    return {kTotemFoot.x + grip + kReach * std::sin(a), kTotemFoot.y - kReach * std::cos(a)};
}

/// Pulls the head to alternate sides, each pull inside the band next to a limit so that the other limit
/// widens, until the left limit lies past the lying angle; a last pull beyond it brings the totem down.
inline void rockTheTotem(Player& player) {
    player.waitForControl();
    SensorQuad& head = player.hotspot("Totem");
    const Container& totem = *head.parent();
    Point at = player.reach("Totem");
    // The hold measures from a grip this far right of the foot.
    const double grip = totem.globalToLocal(at).x;
    player.hand().press(at);
    double left = -0.1;
    double right = 0.1;
    while (left > -0.667225410403416 && !states().Sopouchy.totemDole) {
        at = moveFingerTo(player, at, fingerAt(grip, 0.65 * right));
        player.waitFrames(30);
        left -= 0.095;
        at = moveFingerTo(player, at, fingerAt(grip, 0.8 * left));
        player.waitFrames(30);
        if (right < 0.55)
            right += 0.08;
    }
    at = moveFingerTo(player, at, fingerAt(grip, left - 0.3));
    player.waitUntil("the totem has fallen", [] { return states().Sopouchy.totemDole; });
    player.hand().release(at);
}

/// Over the lying totem to the spout's mouth, and down it.
inline void slideDown(Player& player) {
    player.tapWhenReady("Sopouch");
    player.waitForExit("TotemyJeskyne", "Sopouchy");
}

// The bubbles

/// A bubble as the plan sees it: colour and size.
struct Kind {
    bool blue;
    int size;
    friend auto operator<=>(const Kind&, const Kind&) = default;
};
using Bag = std::vector<Kind>;

/// One move of the plan: drag a bubble of the first kind onto one of the second.
struct Move {
    Kind dragged;
    Kind target;
};

[[nodiscard]] inline Bag sorted(Bag bag) {
    std::ranges::sort(bag);
    return bag;
}

/// What a drop of `dragged` on `target` leaves of the pair, by the rules of growing and bursting.
[[nodiscard]] inline std::optional<Bag> outcome(Kind dragged, Kind target) {
    if (dragged == target)
        return dragged.size < bubbles::kArchSize ? std::optional<Bag>{{{target.blue, target.size + 1}}}
                                                 : std::nullopt;
    const bool draggedSmall = dragged.size <= target.size;
    const Kind small = draggedSmall ? dragged : target;
    const Kind big = draggedSmall ? target : dragged;
    const std::optional<int> row = bubbles::burstRow(small.size, small.blue, big.size, big.blue);
    if (!row)
        return std::nullopt;
    Bag pieces;
    for (const bubbles::Piece& piece : bubbles::pieces(*row))
        pieces.push_back({piece.blue, piece.size});
    return pieces;
}

/// The fewest moves from `start` to the one arch bubble, searched breadth first.
[[nodiscard]] inline std::vector<Move> planTheArch(const Bag& start) {
    std::map<Bag, std::pair<Bag, Move>> cameFrom;
    std::deque<Bag> queue{sorted(start)};
    cameFrom.emplace(queue.front(), std::pair{Bag{}, Move{}});
    while (!queue.empty()) {
        const Bag bag = queue.front();
        queue.pop_front();
        if (bag.size() == 1 && bag.front().size == bubbles::kArchSize) {
            std::vector<Move> moves;
            for (Bag at = bag; at != sorted(start);) {
                const auto& [before, move] = cameFrom.at(at);
                moves.insert(moves.begin(), move);
                at = before;
            }
            return moves;
        }
        for (std::size_t i = 0; i < bag.size(); ++i)
            for (std::size_t j = 0; j < bag.size(); ++j) {
                if (i == j || (j > 0 && bag[j] == bag[j - 1] && j - 1 != i))
                    continue;
                const std::optional<Bag> made = outcome(bag[i], bag[j]);
                if (!made)
                    continue;
                Bag next;
                for (std::size_t k = 0; k < bag.size(); ++k)
                    if (k != i && k != j)
                        next.push_back(bag[k]);
                next.insert(next.end(), made->begin(), made->end());
                next = sorted(next);
                if (cameFrom.emplace(next, std::pair{bag, Move{bag[i], bag[j]}}).second)
                    queue.push_back(next);
            }
    }
    return {};
}

[[nodiscard]] inline const Bubbles& bubbleGame(const Player& player) {
    return dynamic_cast<ScriptedScene&>(player.scene()).feature<Bubbles>();
}

/// The slots whose whole bubble of that kind can be dragged now.
[[nodiscard]] inline std::vector<std::size_t> slotsOf(const Player& player, Kind kind) {
    std::vector<std::size_t> found;
    const Bubbles& game = bubbleGame(player);
    for (std::size_t slot = 0; slot < game.slots(); ++slot) {
        const TimelineMovie* bubble = game.bubbleIn(slot);
        const std::string name = "Bub" + std::to_string(slot);
        if (bubble && bubble->visible() && player.isEnabled(name) &&
            bubble->currentFrame() == bubbles::idleFrame(kind.size, kind.blue))
            found.push_back(slot);
    }
    return found;
}

/// What the player sees: every whole bubble, once all growing and bursting is over.
[[nodiscard]] inline std::optional<Bag> bubblesAtRest(const Player& player) {
    const Bubbles& game = bubbleGame(player);
    Bag bag;
    for (std::size_t slot = 0; slot < game.slots(); ++slot) {
        const TimelineMovie* bubble = game.bubbleIn(slot);
        if (!bubble || !bubble->visible())
            continue;
        const int frame = bubble->currentFrame();
        const bool blue = bubbles::isBlue(frame);
        const int size = ((blue ? frame - bubbles::kBlueFrames : frame) + 1) / 2;
        if (frame != bubbles::idleFrame(size, blue) || !player.isEnabled("Bub" + std::to_string(slot)))
            return std::nullopt;
        bag.push_back({blue, size});
    }
    return bag;
}

inline void dragBubble(Player& player, std::size_t from, std::size_t onto) {
    const std::string source = "Bub" + std::to_string(from);
    const std::string target = "Bub" + std::to_string(onto);
    Point at = player.reach(source);
    player.hand().press(at);
    player.waitFrames(1);
    for (int frame = 0; frame < 10; ++frame) {
        const Point goal = player.hotspot(target).bounds(nullptr).center();
        at = at + (goal - at) * (1.0 / (10 - frame));
        player.hand().move(at);
        player.waitFrames(1);
    }
    player.hand().release(player.hotspot(target).bounds(nullptr).center());
}

/// Plays the bubble game to the arch bubble and touches it.
inline void gatherTheBubbles(Player& player) {
    std::optional<Bag> bag;
    player.waitUntil("the bubbles are free", [&] { return (bag = bubblesAtRest(player)) && !bag->empty(); });
    for (const Move& move : planTheArch(*bag)) {
        player.waitUntil("the bubbles have settled", [&] { return bubblesAtRest(player).has_value(); });
        const std::vector<std::size_t> dragged = slotsOf(player, move.dragged);
        const std::vector<std::size_t> targets = slotsOf(player, move.target);
        const std::size_t onto = targets.front() != dragged.front() ? targets.front() : targets.back();
        dragBubble(player, dragged.front(), onto);
    }
    player.waitUntil("the arch bubble is whole",
                     [&] { return !player.hasControl() && bubblesAtRest(player); });
    player.tap(
        player.hotspot("Bub" + std::to_string(slotsOf(player, bubblesAtRest(player)->front()).front())));
}

/// The flute at the satellite calls the spirit; its game opens the satellite, and the book is taken.
inline void openTheSatellite(Player& player) {
    player.waitForControl();
    player.drop(Items::fletna, "Sputnik");
    gatherTheBubbles(player);
    player.waitUntil("the satellite shows its book", [&] { return player.isEnabled("Kniha"); });
    player.waitForControl();
    player.tap("Kniha");
    player.waitUntil("the book is taken", [] { return states().Sopouchy.vzalKnihu; });
    // The books come up in the menu, with both books side by side.
    player.waitUntil("the menu shows the books", [] { return global().guiMenu()->isOpen(); });
    EXPECT_EQ(global().guiMenu()->activeTab(), Menu::MENU_BOOK);
    player.closeMenu();
}

// The crabs

[[nodiscard]] inline const DisplayObject& crab(const Player& player, int n) {
    return *player.hotspot("Krab" + std::to_string(n)).parent();
}

/// Lifts one of the crabs `riders` that is in view and lets it go just above the slot of crab 0 whose holder
/// lies `above` over its back. Crabs idle long behind the rocks, so the wait is long.
inline int stackOnTheBiggest(Player& player, std::span<const int> riders, double above) {
    int rider = -1;
    player.waitUntil(
        "a rider and the biggest crab are in view",
        [&] {
            const auto inView = std::ranges::find_if(
                riders, [&](int n) { return player.isEnabled("Krab" + std::to_string(n)); });
            rider = inView == riders.end() ? -1 : *inView;
            return rider >= 0 && player.isEnabled("Krab0") && crab(player, 0).x() > 600 &&
                   crab(player, 0).x() < 1050;
        },
        kCrabPatience);
    const std::string name = "Krab" + std::to_string(rider);
    Point at = player.reach(name);
    const Point grip = crab(player, rider).globalToLocal(at);
    player.hand().press(at);
    player.waitFrames(1);
    const DisplayObject& carrier = crab(player, 0);
    const Point goal{carrier.x(), carrier.y() - above + 20};
    at = moveFingerTo(player, at, goal + grip, 12);
    player.hand().release(at);
    return rider;
}

[[nodiscard]] inline bool ridesTheBiggest(const Player& player, int rider) {
    const DisplayObject& carrier = crab(player, 0);
    for (const DisplayObject* at = crab(player, rider).parent(); at; at = at->parent())
        if (at == &carrier)
            return true;
    return false;
}

/// A middle crab on crab 0, then crab 3, then a small one: the pyramid.
inline void buildThePyramid(Player& player) {
    // Where he stands he does not sneeze, which would shake the stack apart.
    player.walkTo(7);
    struct Step {
        std::vector<int> crabs;
        double holder;
    };
    for (const Step& step : {Step{{1, 2}, 82}, Step{{3}, 130}, Step{{4, 5}, 188}}) {
        // A crab that misses falls to its row, and is lifted again.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const int rider = stackOnTheBiggest(player, step.crabs, step.holder);
            player.waitFrames(60);
            if (ridesTheBiggest(player, rider))
                break;
        }
    }
    player.waitUntil("the pyramid stands", [&] { return player.hasAchievement("KrabiPyramida"); });
}

} // namespace q3::sopouchy
