#pragma once

#include "engine/display/Container.h"

namespace q3 {

/// What the inventory bar lets a finger drag: an item or the flute button. Its name is its item id.
class IItem : public Container {};

} // namespace q3
