#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/Hold.h"
#include "scenes/termite/brambory/TuberPuzzle.h"

#include <array>
#include <string>

namespace q3 {
class ClipSlot;
class TimelineMovie;
} // namespace q3

namespace q3::brambory {

class Bee;

/// The eight tubers (hlízy) of the cave, pulled down by a finger on their hotspots. Their clips show the
/// moves that `TuberPuzzle` makes in the record.
class Tubers final : public Feature {
public:
    /// The holders of A to H.
    using Holders = std::array<ClipSlot*, 8>;

    Tubers(ScriptedScene& scene, const Holders& holders, Bee& bee);

    /// Shows each tuber at its saved height.
    void showHeights();
    /// Switches on the hotspots of the tubers that stand still where a hotspot pulls them.
    void initHlizySensors();
    void disableHotspots();
    /// The bee is crawling out: H goes back down.
    void lowerH();

private:
    void grab();
    void drag(const Touch& touch);
    void letGo();
    void make(const TuberStep& step);
    /// The tuber's clip has moved it to the height that the label names.
    void arrived(std::string_view label, TimelineMovie& clip);
    void closeCorridor();
    [[nodiscard]] bool moving(char tuber) const;
    [[nodiscard]] ClipSlot& holder(char tuber) const;

    Holders mHolders;
    Bee& mBee;
    TuberPuzzle mPuzzle;
    Hold mHold;
    /// The hotspot that the finger holds and has not pulled yet; empty for none.
    std::string mTaha;
};

} // namespace q3::brambory
