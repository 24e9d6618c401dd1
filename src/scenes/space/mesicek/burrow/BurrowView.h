#pragma once

#include "scenes/kit/ScenePart.h"

namespace q3::mesicek {

/// The view of the burrow (nora): its layers, hotspots and features. The beetle's trance lasts while the key
/// is in; without it, it ends with the scene, or when the burrow is entered again.
class BurrowView final : public ScenePart {
public:
    explicit BurrowView(ScriptedScene& scene);

    static void endTranceWithoutKey();

private:
    void build() override;

    /// On a first entry there is nothing to wake from: the trance is that of a loaded game.
    bool mEntered = false;
};

} // namespace q3::mesicek
