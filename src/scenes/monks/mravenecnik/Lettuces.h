#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class TimelineMovie;
}

namespace q3::mravenecnik {

/// The four lettuces (salaty) that rustle when touched, the butterfly (motyl) that moves between the third
/// and the fourth, and the ladybird (beruska) that walks past the first three and rests at each.
class Lettuces final : public Feature {
public:
    explicit Lettuces(ScriptedScene& scene);
    ~Lettuces() override;

    /// The scare that the armadillo's fall spreads over the garden.
    void scare() const;

private:
    enum Lettuce { A, B, C, D };

    void addButterfly();
    void addTaps();
    void addLadybird();
    void rustle(Lettuce lettuce) const;
    [[nodiscard]] bool atRest(Lettuce lettuce) const;
    [[nodiscard]] bool perchedOn(Lettuce lettuce) const;
    void leave(Lettuce lettuce) const;
    void land(Lettuce lettuce) const;
    void restAt(int stop);
    void walkOn();
    void walkOnFrom(int stop);

    std::array<Ref<TimelineMovie>, 4> mLettuces;
    Ref<TimelineMovie> mButterfly;
    std::array<Ref<TimelineMovie>, 2> mPerched;
    Ref<TimelineMovie> mLadybird;
    /// 0 while it walks, else the stop where it rests.
    int mLadybirdStop = 0;
    TaskHandle mDeparture;
};

} // namespace q3::mravenecnik
