#pragma once

#include "effects/emitters/Smoke2.h"
#include "scenes/kit/Feature.h"

namespace q3 {

/// The vessel's exhaust. It starts on top of `layer` when a clip places "SmokeEmitor", and follows the latest
/// one; so add this before the first vessel clip is shown. Without smoke, the calls do nothing.
class Exhaust : public Feature {
public:
    /// `texturePrefix` is like "Robot/Robot2/Smoke".
    Exhaust(ScriptedScene& scene, Container& layer, std::string_view texturePrefix);

    /// From now on the labels "SmokePause", "SmokeResume" and "SmokeSpeedUp" do as they say.
    void obeySmokeLabels();
    /// No more puffs are born; those in the air fade.
    void pause();
    void resume();
    /// Thicker puffs that last longer.
    void speedUp();

    void remove();
    /// Removes it once it has faded.
    void fadeOut(double seconds);

private:
    void follow(DisplayObject& source);

    Ref<Container> mLayer;
    std::string mTexturePrefix;
    Ref<Smoke2> mSmoke;
};

} // namespace q3
