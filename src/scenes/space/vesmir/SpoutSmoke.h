#pragma once

#include "engine/display/Container.h"

namespace q3::vesmir {

/// The steam that rises from the vents of the spout planet's close-up.
[[nodiscard]] Ref<Container> makeSpoutSmoke();

} // namespace q3::vesmir
