#pragma once

#include "scenes/home/domek/Domek.h"
#include "scenes/home/mustek/Mustek.h"
