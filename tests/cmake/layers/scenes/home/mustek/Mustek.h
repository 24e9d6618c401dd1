#pragma once

#include "game/Global.h"
