#pragma once

#include "model/Walk.h"
#include "pack/Format.h"

namespace q3::standin {

/// Lays all stretches out on the gnome's one timeline and writes that with the waypoint graph.
void writeWalk(const Walk& walk, const Node& source, ByteWriter& out);

} // namespace q3::standin
