#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/Hold.h"

namespace q3::psychobrouk {

class Scenery;

/// The lever (paka) with its pull cord (tahlo) on the upper left platform. A pull that takes the lever down
/// turns the draught valve in the trunk, and a puff of air shows where the corridor from the floor now leads:
/// up to the antennae or to the chimney.
class PullCord final : public Feature {
public:
    PullCord(ScriptedScene& scene, Scenery& scenery);
    ~PullCord() override;

    /// The lever and its cord, with the cord's hotspot.
    void build(Container& layer);

private:
    void grab();
    void move(const Touch& touch);
    void onReleaseTahlo();
    void onTahloReleased(bool leverDown);
    void onVyfukAnim();
    void springBack();

    Scenery& mScenery;
    Ref<Container> mLayer;
    Ref<Container> mLever;
    Ref<Container> mCord;
    Ref<ClipSlot> mPuff = make<ClipSlot>();
    Hold mHold;
    TaskHandle mSpring;
    TaskHandle mReleaseTimer;
    TaskHandle mPuffTimer;
    double mTahloRotation = 0;
    double mTahloScale = 1;
    double mPakaRotation = 0;
    bool mPakaDole = false;
};

} // namespace q3::psychobrouk
