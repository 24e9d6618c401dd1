#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Feature.h"

#include <array>

namespace q3::krater {

/// The sounds of the lava's bubbles, one slot for each of the seven, and the mud (bahno) that shows whether
/// the mandrake is in the ball. The slots outlast a swap until its fade has begun.
class LavaBubbles final : public Feature {
public:
    explicit LavaBubbles(ScriptedScene& scene);

    /// Fades every sounding slot out, the last first.
    void stop(double fadeSeconds);

private:
    void pop(std::size_t slot);

    std::array<Ref<SoundChannel>, 7> chBubles;
};

} // namespace q3::krater
