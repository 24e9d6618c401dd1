#pragma once

#include "effects/stars/Hvezdy.h"
#include "scenes/kit/Feature.h"

namespace q3 {

/// The shared star sky, behind the scene for as long as that lives. Its rotation, centre, speeds and
/// visibility are as the last scene left them, and go on to the next unless the scene calls `reset`.
class StarSky : public Feature {
public:
    /// When the sky turns and follows the camera. `WhileTurning` is once the story has set the stars turning.
    enum class Follow { Always, WhileTurning, Never };

    /// After the base `onInit`, which gives the scene its scale.
    explicit StarSky(ScriptedScene& scene, Follow follow = Follow::Always);

    [[nodiscard]] Hvezdy& stars() const { return *mStars; }
    /// Moves both speeds to these values, in place of an earlier such tween.
    Tween& tweenSpeeds(double speed, double rotSpeed, double seconds);

    /// For a scene with views that have no sky. `putBehind` also puts it back in the middle of the stage.
    void takeAway() { mStars->removeFromParent(); }
    void putBehind();
    /// For a scene whose picture goes on this far below the design area, in design units: the sky's pan
    /// reaches as much further down as the picture's.
    void reachBelow(double below) { mBelow = below; }

private:
    [[nodiscard]] bool follows() const;
    void fitStage();
    void place(const CameraView& view);

    Ref<Hvezdy> mStars;
    Follow mFollow;
    double mBelow = 0;
    TaskHandle mSpeedTween;
};

} // namespace q3
