#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/monks/MusicChain.h"

namespace q3::mravenecnik {

/// The garden's atmosphere, and its share of the planet's music chain: it starts the chain when the anteater
/// first wakes, and keeps it going while the gnome is here; after each music a minute of silence follows.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// The anteater's first awakening starts the planet's music, when none plays.
    void startAfterWaking() const;
    /// A game loaded while the pumpkin travels picks its ride's music up at the arrival.
    static void resumePumpkinRide();
    /// At the end of the entry: the overlay on the music that is current.
    void resume() const;

private:
    void musicEnded(std::string_view name) const;

    monks::MusicChain mChain;
};

} // namespace q3::mravenecnik
