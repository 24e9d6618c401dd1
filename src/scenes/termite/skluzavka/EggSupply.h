#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"
#include "scenes/termite/skluzavka/Layout.h"

#include <array>
#include <vector>

namespace q3::skluzavka {

class EggRoll;

/// The eggs and the levers by the platform: a fat termite eats eggs from a row and poops each out again
/// beside the platform, where the gnome picks it up and lets it go into the chute. Levers 1 to 3 send a
/// spark to flip flaps 1 and 2 or turn flap 3; lever 4 feeds the termite. Now and then an egg comes in
/// from the side.
class EggSupply final : public Feature {
public:
    EggSupply(ScriptedScene& scene, Clips& clips, EggRoll& roll);

    /// Sets the first egg of the row waiting and the first incoming egg due.
    void start();
    /// The flaps show their stored positions.
    void showFlaps();
    /// Whether a pooped egg waits to be picked up.
    [[nodiscard]] bool eggWaits() const { return objVajcoVysrane != nullptr; }
    /// The hotspots of the platform, while the gnome stands on it.
    void enableHotspots();
    void disableHotspots();

private:
    void onVajcoIn(bool force);
    void scheduleVajcoIn();
    void eaten();
    void pooped(DisplayObject& egg);
    void fedAgain(bool always);
    void pickUp(const Touch& touch);
    void drag(TouchEvent& event);
    void drop(const Touch& touch);
    void hold(ISensor& lever);
    void pull(TouchEvent& event, int lever);
    void letGo();
    void flipBySpark(int lever);
    void flip(int flap);

    [[nodiscard]] bool dragging() const;

    Clips& mClips;
    EggRoll& mRoll;
    std::vector<Ref<TimelineMovie>> mVajcaIn;
    std::vector<Ref<TimelineMovie>> mVajcaZrani;
    std::vector<Ref<TimelineMovie>> mVajcaVysrane;
    Ref<TimelineMovie> animTermitZravy;
    std::array<Ref<TimelineMovie>, 3> mLeverSparks;
    Ref<Container> animVyboj1;
    int mVajcoNaSezrani = 0;
    int mVajcoSere = 0;
    int mLastVajcoIn = 0;
    Countdown dcVajcaIn{[this] { onVajcoIn(false); }};
    Ref<TimelineMovie> objVajcoVysrane;
    ISensor* mTaha = nullptr;
};

} // namespace q3::skluzavka
