#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/LightFlicker.h"

#include <memory>

namespace q3::psychobrouk {

class Beetle;
class Scenery;

/// The beetle's trance (psycho mode): the trunk's pictures give way to their twins, coloured lights flicker,
/// the gnome turns blue and a humming ambience takes the place of the music.
class Trance final : public Feature {
public:
    Trance(ScriptedScene& scene, Scenery& scenery, Beetle& beetle);
    ~Trance() override;

    /// The yellow light layer and the five blue ones; the last blue one is returned.
    Container& buildLights(Container& layer);
    /// Turns the scene into the trance, awake beetle and all.
    void changeMode();
    /// The look of a scene that a saved game resumes in the trance.
    void resume();
    /// The look of the plain scene.
    void showAsleep();

private:
    void showPsycho();
    void onRemoveNormalComplete();
    void tintGnome(double seconds);

    Scenery& mScenery;
    Beetle& mBeetle;
    std::vector<Ref<DisplayObject>> mLights;
    std::unique_ptr<yellow::LightFlicker> mFlicker;
    TaskHandle mWow;
    TaskHandle mTint;
};

} // namespace q3::psychobrouk
