#pragma once

#include "engine/Stage.h"

#include <SDL_mouse.h>
