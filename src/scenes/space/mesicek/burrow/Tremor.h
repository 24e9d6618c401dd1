#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/space/mesicek/ViewFeature.h"

namespace q3::mesicek {

/// The tremor (otres) after a turn of the key. The whole burrow moves as one object of its clip does, and
/// then the picture cuts to the bending tail.
class Tremor final : public ViewFeature {
public:
    Tremor(ScriptedScene& scene, Container& layer);

    void start();
    void stop();

private:
    void cutToTail();

    Container& mLayer;
    Ref<ClipSlot> mSlot;
    Ref<DisplayObject> mShaker;
};

} // namespace q3::mesicek
