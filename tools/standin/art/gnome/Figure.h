#pragma once

#include "art/Pen.h"
#include "art/gnome/Pose.h"

namespace q3::art {

/// Draws the gnome, about 110 units tall, on the ground at the pen's origin.
void drawGnome(Pen& pen, const Pose& pose);

} // namespace q3::art
