#pragma once

#include "engine/Stage.h"

#include <GLES3/gl3.h>
