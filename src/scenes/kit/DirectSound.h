#pragma once

#include "assets/Assets.h"
#include "engine/audio/SoundChannel.h"

namespace q3 {

/// Plays a sound once at full level, past the global volume and the tracking of one-shot sounds.
/// The result is empty when nothing could be played.
inline Ref<SoundChannel> playDirectly(std::string_view name) {
    const Ref<Sound> sound = assets().getSoundByName(name);
    return sound ? sound->play() : nullptr;
}

} // namespace q3
