#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Feature.h"

namespace q3::chram {

class Props;
class Views;

/// The evil goblin (zloskret) of the upper floor, who drinks every flask until he rides the sleeping dragon
/// (drak) away; the dragon that guards the door until then and flies past the temple afterwards; and the
/// seed (sem) that the goblin guarded.
class Goblin final : public Feature {
public:
    Goblin(ScriptedScene& scene, Props& props, Views& views);

    /// The dragon, the goblin and the seed as the record has them.
    void arrive();
    /// Once the view is chosen: the goblin waits on the dragon when he has drunk twice.
    void waitOnDragon();

    /// His hatch action is under way, early enough that it keeps the valve shut.
    [[nodiscard]] bool holdsTheValve() const;
    [[nodiscard]] bool atHatch() const;
    /// He drinks, and his drink has not reached that frame.
    [[nodiscard]] bool drinksBefore(int frame) const;
    void armHatch() { mHatchArmed = true; }

    void pauseOutside();
    void resumeInside();
    void mixFlyBy(double volume, double seconds);

    /// The gnome walks up toward the door past the sleeping dragon.
    void attack();
    /// He has reached the dragon's step and falls back.
    void fall();
    /// He has reached the seed's place.
    void reachSeed();

private:
    void nextAction();
    void show(int frame);
    void startHatchAction();
    [[nodiscard]] bool hatchBlocked() const;
    [[nodiscard]] int actionFrame() const;
    void putAboveDragon(int steps);
    void putInterior(const DisplayObject& anchor, int steps);
    void goOut();
    void comeHome();
    void downLadder();
    void mount();
    void flyOff();
    void emptyFlask();
    void startFlyBy(int first);
    void pocketSeed();
    void seedTaken();
    void fellBack();

    Props& mProps;
    Views& mViews;
    Ref<SoundChannel> mFlyBy;
    int mLastAction = 0;
    bool mHatchArmed = false;
};

} // namespace q3::chram
