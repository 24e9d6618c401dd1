#pragma once

// All that a scene's source file normally needs. Headers include only what they name.

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/display/Discard.h"
#include "engine/input/Touch.h"
#include "game/core/Sensors.h"
#include "game/core/TouchFeedback.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/ScriptedScene.h"
#include "scenes/kit/Services.h"
#include "state/Directions.h"
#include "state/Items.h"

namespace q3 {

// The way the gnome faces.
inline constexpr int kLeft = Directions::DIRECTION_LEFT;
inline constexpr int kRight = Directions::DIRECTION_RIGHT;

} // namespace q3
