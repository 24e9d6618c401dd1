#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <thread>
