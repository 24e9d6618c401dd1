#pragma once

#include "engine/Stage.h"
#include "game/Global.h"
