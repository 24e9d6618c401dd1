#pragma once

#include "assets/Assets.h"

namespace q3 {

/// Plays a sound once at full level, past the global volume and the tracking of one-shot sounds.
inline void playDirectly(std::string_view name) {
    if (const Ref<Sound> sound = assets().getSoundByName(name))
        sound->play();
}

} // namespace q3
