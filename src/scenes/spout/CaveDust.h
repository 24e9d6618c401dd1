#pragma once

#include "effects/emitters/Smoke5.h"

namespace q3::spout {

/// The dust of the spout planet's caves: it rises with no drift to the side.
inline constexpr Billow kCaveDust{.lowScale = 0.2,
                                  .highScale = 2.5,
                                  .addXA1 = 0,
                                  .addXA2 = 0,
                                  .addXB1 = 0.1,
                                  .addXB2 = 0.1,
                                  .addXB3 = 0,
                                  .addYA1 = 0.32,
                                  .addYA2 = 0.3,
                                  .addYB1 = 0.26,
                                  .addYB2 = 0.4};

} // namespace q3::spout
