#pragma once

#include "scenes/garden/shed/Shed.h"
