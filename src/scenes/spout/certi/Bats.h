#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class TimelineMovie;
}

namespace q3::certi {

/// The five bats (netopyri) under the cave's roof, two at the lift, two over the devils and one by the vent.
/// A clap sets those of his zone flying for a few rounds; with all five in the air at once he earns their
/// badge.
class Bats final : public Feature {
public:
    static constexpr int kBats = 5;

    explicit Bats(ScriptedScene& scene, Container& badgeLayer);

    /// A game resumed with him standing at `waypoint` wakes the hotspots of the bats there, as walking in
    /// (or the lift's arrival) would have.
    void resumeAt(int waypoint);

private:
    struct Bat {
        Ref<TimelineMovie> clip;
        /// Rounds left to fly (let: flight).
        int iLet = 0;
    };

    [[nodiscard]] Bat& bat(int number);
    [[nodiscard]] bool flying(int number) const;
    void enableUnlessFlying(std::initializer_list<int> numbers);
    void disable(std::initializer_list<int> numbers) const;
    void clap(int number);
    void onClap();
    void fly(int number, int rounds);
    void round(int number);
    void land(int number);

    Container& mBadgeLayer;
    std::array<Bat, kBats> mBats;
};

} // namespace q3::certi
