#pragma once

#include "scenes/kit/Feature.h"

namespace q3::vesmir {

/// The small things on a view's pictures of the bodies that show how the game stands.
class Landmarks final : public Feature {
public:
    explicit Landmarks(ScriptedScene& scene);

private:
    void showProgress();
    void showResumedGame();
    void flyDragon();
    void animateAir();

    void showIf(const Names& names, std::function<bool()> condition);
    void secondFrameIf(const char* name, const bool& flag);

    Ref<DisplayObject> mMiniDrak; ///< the dragon (drak) that circles the monks' planet
    Ref<DisplayObject> mMagie;    ///< a whirl of magic
};

} // namespace q3::vesmir
