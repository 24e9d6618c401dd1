#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::cajovnik {

/// The two parrots above the tent. The fruit's rattle wakes the first, who flies over and shouts at the
/// second; rattled on at the right moments, they fall to quarrelling and then to a tug of war over the
/// fruit. Now and then the second one drops a dropping on the tent.
class Parrots final : public Feature {
public:
    Parrots(ScriptedScene& scene, Container& stage);

    /// The kettle's spirit has burst: the second parrot wakes with a start, and will soon drop again.
    void spiritBurst();
    /// The fruit is down: both sit and stare.
    void afterFall();

private:
    void answerFirst();
    void answerShouts();
    void answerSecond();
    void rattle();
    void awake();
    void rouse();
    void calmDown();
    void secondAwake();
    void backOnBranch2();
    void first(int frame) const;
    void second(int frame) const;
    [[nodiscard]] int firstFrame() const;
    [[nodiscard]] int secondFrame() const;

    Ref<TimelineMovie> mFirst;
    Ref<TimelineMovie> mSecond;
    /// Rattles heard since the first parrot last calmed down.
    int mSterchu = 0;
    /// Counts down to the second parrot's next dropping.
    int mKadi = 0;
    TaskHandle mHiccup;
};

} // namespace q3::cajovnik
