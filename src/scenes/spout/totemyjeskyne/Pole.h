#pragma once

#include "game/core/sound/OwnedChannel.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/Hold.h"
#include "scenes/spout/totemyjeskyne/PoleMotion.h"

namespace q3::totemyjeskyne {

/// One totem pole (totem) hanging from the ceiling. The player drags it by its jaw (lebka, the skull's jaw):
/// a jaw stretched far enough pulls the pole along its shaft, from notch to notch, and on release it settles
/// on its notch and the totem above takes the height of that notch.
class Pole final : public Feature {
public:
    /// `released` comes after each release, once the record holds the new height.
    Pole(ScriptedScene& scene, int index, std::function<void()> released);

    /// The pole clip on top of the layer, at its notch, with its jaw at rest and its hotspot.
    void build(Container& layer);

    [[nodiscard]] bool held() const { return mTotemDragging; }
    [[nodiscard]] int notch() const { return mMotion.notch(); }
    [[nodiscard]] const PoleRow& row() const { return *mRow; }

private:
    void grab(const Touch& touch);
    void move(const Touch& touch);
    void release();
    void slide(double seconds);
    void mumble();
    void place();
    void playSounds(const PoleStep& step) const;

    const PoleRow* mRow;
    int mIndex;
    std::function<void()> mReleased;
    Ref<Container> objTotem;
    Ref<DisplayObject> imgLebka;
    PoleMotion mMotion;
    JawSpring mLebka;
    Hold mHold;
    OwnedChannel chSunA;
    OwnedChannel chSunB;
    OwnedChannel chMuml;
    TaskHandle mSettle;
    /// The drag target: the y that the finger asks of the pole.
    double mTotemY = 0;
    double mLebkaStartTahaniY = 0;
    double volMuml = 0;
    bool mTotemDragging = false;
};

} // namespace q3::totemyjeskyne
