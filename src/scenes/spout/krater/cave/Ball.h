#pragma once

#include "scenes/kit/Feature.h"

namespace q3::krater {

/// The iron ball (koule) that the gnome pushed out of the devils' cave. It runs away from him, down into the
/// lava, and the fade that follows shows its blast from outside.
class Ball final : public Feature {
public:
    Ball(ScriptedScene& scene, Container& layer);

    /// The push goes on in the cave: the gnome is in the clip until the ball runs off.
    void roll();
    /// While the clip plays in the cave.
    [[nodiscard]] bool inCave() const { return bool(mClip); }

private:
    void runOff();
    void sink();

    Ref<Container> mLayer;
    Ref<DisplayObject> mClip;
};

} // namespace q3::krater
