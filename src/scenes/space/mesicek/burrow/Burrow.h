#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

namespace q3::mesicek {

/// The burrow (nora) in its view's layers: its music, and the gnome's place at each entry.
class Burrow final : public Feature {
public:
    /// `holder` is moved by the camera, and the tremor shakes the layer inside it.
    Burrow(ScriptedScene& scene, Container& holder);

    [[nodiscard]] Container& layer() const { return *mLayer; }
    /// Sets it up for the entry tag, once the layer and the hotspots are there.
    void enter();

    static void playTranceMusic();

private:
    void placeGnome();

    Container& mHolder;
    Ref<Container> mLayer;
    /// The silence after a music ends, by the clock as the music's own pauses are.
    Countdown mSilence;
};

} // namespace q3::mesicek
