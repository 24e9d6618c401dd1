#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"

#include <array>

namespace q3::houbar {

/// Four piles of leaves (listy) that rustle when touched, and the little beasts (hovada) that live in them.
class LeafPiles final : public Feature {
public:
    enum Name { A, B, C, D };

    LeafPiles(ScriptedScene& scene, Container& layer);

    /// The picker takes the leaves away to search them, and puts them back.
    void takeAway(Name pile);
    void putBack(Name pile) { mPiles[pile].leaves->setVisible(true); }
    [[nodiscard]] const DisplayObject& leaves(Name pile) const { return *mPiles[pile].leaves; }

private:
    struct Pile {
        Ref<TimelineMovie> leaves;
        Ref<Container> beasts;
    };

    void listenTo(const Pile& pile, char letter);
    /// Scares (vyplas) those that are resting.
    static void vyplasHovada(const Container& beasts);

    std::array<Pile, 4> mPiles;
};

} // namespace q3::houbar
