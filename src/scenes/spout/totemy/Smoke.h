#pragma once

#include "engine/display/Container.h"

namespace q3::totemy {

/// The steady smoke of the vents of layer 1 to 5, on top of `target`; layer 2's directly in front of
/// `platform`. The emitters go with their layers.
void addSmoke(int layer, Container& target);
void addSmokeInFrontOf(const DisplayObject& platform);

} // namespace q3::totemy
