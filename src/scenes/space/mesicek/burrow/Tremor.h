#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::mesicek {

/// The tremor (otres) after a turn of the key. The whole burrow moves as one object of its clip does, and
/// then the picture cuts to the bending tail.
class Tremor final : public Feature {
public:
    Tremor(ScriptedScene& scene, Container& layer);

    void start();

private:
    void cutToTail();

    Container& mLayer;
    Ref<ClipSlot> mSlot;
    Ref<DisplayObject> mShaker;
};

} // namespace q3::mesicek
