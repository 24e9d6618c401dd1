#pragma once

#include "scenes/kit/Feature.h"

namespace q3::krater {

class CaveView;
class SurfaceView;

/// The swap between the surface and the lava cave, at the end of the fades of a blast: "Exploze" shows the
/// blast from outside, and its end label brings him back into the cave.
class Views final : public Feature {
public:
    Views(ScriptedScene& scene, SurfaceView& surface, CaveView& cave);

    /// Opens the cave when the record has him there, else the surface.
    void start();

private:
    void onFadeEnd();
    void changeScene();

    SurfaceView& mSurface;
    CaveView& mCave;
};

} // namespace q3::krater
