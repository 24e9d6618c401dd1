/*
 * Hands a label to the current scene with no clip, and drops it when there is none.
 */
#include "game/core/sound/StemPolicy.h"

#include "game/core/Global.h"
#include "game/core/Scene.h"

namespace q3 {

void StemPolicy::label(std::string_view label) {
    if (!Global::exists())
        return;
    if (const Ref<Scene>& scene = global().currentScene())
        scene->onAnimLabel(nullptr, label);
}

} // namespace q3
