/*
 * Creates one smoke emitter at the first placeholder and hands it on to each later one in place of
 * that clip's own children.
 */
#include "scenes/space/vesmir/Puffs.h"

#include "engine/display/Container.h"

namespace q3::vesmir {

Puffs::Puffs(ScriptedScene& scene) : Feature(scene) {
    onPlaced("SmokeEmitor", [](DisplayObject& marker) { marker.setAlpha(0); });
    onPlaced("SmokeEmiter", [this](Container& placeholder) { moveInto(placeholder); });
    // The emitter outlasts the clips it visits, so it is disposed with the feature, if one was
    // ever made.
    onDispose([this] {
        if (mSmoke)
            mSmoke->removeAndDispose();
    });
}

void Puffs::moveInto(Container& placeholder) {
    if (!mSmoke) {
        mSmoke =
            make<Smoke>(60, smokeTextures("Univerzal/Gui/Smoke"), Plume{0, -150, 225, -50, 0.25, 1, 0.01});
        mSmoke->markShared();
        mSmoke->setAlpha(0.2);
    }
    placeholder.disposeChildren();
    placeholder.addChild(mSmoke);
}

} // namespace q3::vesmir
