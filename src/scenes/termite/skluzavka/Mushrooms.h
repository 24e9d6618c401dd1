#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/termite/skluzavka/Layout.h"

#include <vector>

namespace q3::skluzavka {

/// The bed of dancing mushrooms (houby tancici) in the lower left. Its tendrils (slahouny) peek now and
/// then; a touch makes three neighbouring ones peek with a note of fifteen, by where it lands. When the
/// dance starts every tendril comes out, and at its next beat the mushrooms sing.
class Mushrooms final : public Feature {
public:
    Mushrooms(ScriptedScene& scene, Clips& clips);

    /// One tendril peeks: a random one for a negative sector, else three neighbours with a note.
    void onSlahounKuk(int sector = -1);

private:
    void slahouKuk(std::size_t tendril);
    void touched(const Touch& touch);
    void sing(DisplayObject& sender);
    void startDance();

    Clips& mClips;
    std::vector<Ref<TimelineMovie>> mSlahouny;
    Ref<Container> objZare;
    bool bHoubaTanec = false;
    bool bHoubaZpiva = false;
    TaskHandle dcTanecEnd;
    TaskHandle dcTanecAch;
};

} // namespace q3::skluzavka
