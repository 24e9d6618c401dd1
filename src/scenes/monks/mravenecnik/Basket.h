#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::mravenecnik {

class GnomeClip;

/// The basket for the swallows' droppings (nuse, bobky), which the gnome brings down the temple's corridor,
/// fills at the heap and carries back up. While he wears it, the scene's gnome clip shows him.
class Basket final : public Feature {
public:
    Basket(ScriptedScene& scene, GnomeClip& gnomeClip);
    ~Basket() override;

    /// On his back.
    [[nodiscard]] bool worn() const;
    /// A walk tap while he wears it; false when it is none of the basket's business.
    bool takeWalkTap(int waypoint);
    /// He carries it to the anteater and calls him.
    void carryToAnteater();
    /// A tap on the anteater while the basket gnome stands at the spot or waits at the anteater.
    void callFromBasket();
    /// Brings back the basket gnome that a save had wearing it.
    void resume();
    /// The way down the corridor with the basket.
    void comeDown();
    void stopSteps(double seconds);

private:
    void addLabels();
    void addTaps();
    void startSteps();
    /// The basket stands at its spot again.
    void showAtSpot() const;
    void placeGnome(int waypoint) const;
    void scare() const;

    GnomeClip& mGnomeClip;
    Ref<TimelineMovie> mAtSpot;
    Ref<SoundChannel> mSteps;
    /// Where he walks once he has put the basket down; negative for nowhere.
    int mThenTo = -1;
};

} // namespace q3::mravenecnik
