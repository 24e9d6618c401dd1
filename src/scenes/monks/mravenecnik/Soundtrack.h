#pragma once

#include "scenes/kit/Feature.h"

namespace q3::mravenecnik {

/// The garden's atmosphere, and its share of the planet's music.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// The anteater's first awakening starts the planet's music, when none plays.
    void startAfterWaking() const;
    /// A game loaded while the pumpkin travels picks its ride's music up at the arrival.
    static void resumePumpkinRide();
};

} // namespace q3::mravenecnik
