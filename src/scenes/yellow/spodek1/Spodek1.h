#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

namespace spodek1 {
class Bats;
class Lianas;
class Platform;
} // namespace spodek1

/// The liana cave below the turtle. The gnome crosses it from the platform under the pipe to the bench at
/// the left by jumping from liana to liana, and levels the lianas with the big bats as weights.
class Spodek1 final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addBackLayers();
    Container& addMiddleLayer();
    void addWalkRules();
    void placeGnome();
    void resumeWhereSaved();
    void standOnBench();

    Container* mMiddle = nullptr;
    Container* mBack[4] = {};
    const DisplayObject* mBench = nullptr;
    const DisplayObject* mTunnelCover = nullptr;
    spodek1::Platform* mPlatform = nullptr;
    spodek1::Lianas* mLianas = nullptr;
    spodek1::Bats* mBats = nullptr;
};

} // namespace q3
