#pragma once

#include "scenes/kit/Feature.h"

namespace q3::mesicek {

class BurrowView;
class SurfaceView;

/// The switch between the surface and the burrow. Each sets itself up by the entry tag.
class Views final : public Feature {
public:
    Views(ScriptedScene& scene, SurfaceView& surface, BurrowView& burrow)
        : Feature(scene), mSurface(surface), mBurrow(burrow) {}

    void start();

    /// Switches to the other view at the end of a fade to black.
    void fadeOver(double seconds, std::string_view tag);
    /// Switches to it at once.
    void cutOver(std::string_view tag);

private:
    void onChangeScene();
    void goDown();
    void goUp();

    SurfaceView& mSurface;
    BurrowView& mBurrow;
    TaskHandle mSwitch;
};

} // namespace q3::mesicek
