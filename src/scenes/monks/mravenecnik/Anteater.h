#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpeechBubble.h"

namespace q3::mravenecnik {

class GnomeClip;

/// The frames of the anteater's clip (chlupatec: the hairy one).
enum Stage {
    Asleep = 1,      ///< deep in his cave
    FirstWaking = 2, ///< coming out for the first time
    ComingOut = 3,   ///< after a call, with no pumpkin there
    OutUnfed = 4,
    BackToSleep = 5,
    Dozing = 6, ///< at the cave's mouth
    Eating = 7,
    OutFed = 8,
    ReadyToLift = 9,
    ReadyToLiftBasket = 10,
    ReachingUp = 11,
    ReachingUpForBasket = 12,
};

/// The anteater, the living lift between the garden floor and the ledge. The flute wakes him in his cave, he
/// asks for a pumpkin, and once fed he lifts the gnome up and takes him down whenever he is called.
class Anteater final : public Feature {
public:
    Anteater(ScriptedScene& scene, Container& layer, GnomeClip& gnomeClip);
    ~Anteater() override;

    /// 0 until the layer has placed him.
    [[nodiscard]] int stage() const;
    [[nodiscard]] bool at(Stage stage) const { return this->stage() == stage; }
    void show(Stage stage) const;
    /// The cave as the record leaves it: asleep inside with his sounds, or awake.
    void resume() const;
    /// Awake and fed, dozing at the cave's mouth: the way he is found from the temple.
    void wakeFed() const;
    /// The wake-up call from that waypoint, with or without the basket.
    void call(int waypoint);

    /// The level of his sounds and of his snoring, as the gnome comes near.
    void setLoudness(double value) const;
    void setSnoring(double value, double seconds) const;
    void fadeSnoring(double volume, double seconds) const;

private:
    void addDrops();
    void addTaps();
    void addCall();
    void addComingOut();
    void addBubble();
    void addLifts();
    void addPumpkin();
    void disturb();
    void afterCall();
    [[nodiscard]] bool fleeingGnome() const;
    void leavePumpkinRide(double seconds) const;

    Container& mLayer;
    GnomeClip& mGnomeClip;
    FluteSpot mSpot;
    SpeechBubble mBubble;
    Ref<TimelineMovie> mClip;
    Ref<DisplayObject> mPumpkin;
    /// Disturbed while he dozes: he comes out at the next turn of his sleep.
    bool mDisturbed = false;
};

} // namespace q3::mravenecnik
