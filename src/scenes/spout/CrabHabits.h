#pragma once

#include <functional>
#include <string_view>

namespace q3::spout {

class KrabiCesta;

/// Where the crabs live: the few ways in which the crater's crabs and the totems' differ.
struct CrabSite {
    enum class Standing { Crater, Totems };

    Standing standing;
    /// The crab that walks its path the other way round in its tests, or -1 for none.
    int reversedCrab = -1;
};

/// What a crab does next, from the labels of its pose clips and the touches on its hotspot: standing,
/// munching, stopping, turning, panicking and hiding. The scene finds the crab that a label came from and
/// plays the munching sound itself.
class CrabHabits {
public:
    /// Uniform in [0, 1), fresh at each call.
    using Chance = std::function<double()>;

    static constexpr CrabSite kCrater{CrabSite::Standing::Crater};
    static constexpr CrabSite kTotems{CrabSite::Standing::Totems, 1};
    /// A fright makes a crab panic for this many steps.
    static constexpr int kPanic = 10;

    explicit CrabHabits(const CrabSite& site, Chance chance = {});

    /// A touch on the crab's hotspot: it hides, unless it is too near its path's start to; false when it
    /// does not, and the gnome shrugs.
    bool touch(KrabiCesta& crab) const;
    /// A label from the crab's pose clip; false for one that is not the crab's.
    bool onLabel(KrabiCesta& crab, std::string_view label) const;

private:
    void stand(KrabiCesta& crab) const;
    void step(KrabiCesta& crab) const;
    /// Whether the crab is far enough along its path, walking away from its start, to slip away in a panic.
    [[nodiscard]] bool onItsWay(const KrabiCesta& crab) const;
    [[nodiscard]] bool reversed(const KrabiCesta& crab) const;
    static void enableHotspot(KrabiCesta& crab, bool enabled);

    CrabSite mSite;
    Chance mChance;
};

} // namespace q3::spout
