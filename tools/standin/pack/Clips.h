#pragma once

#include "pack/SoundBank.h"

namespace q3::standin {

/// Writes the movies, each of which comes after those that it holds, as one clip file.
void writeClips(const std::string& pack, const std::vector<Movie>& movies, const SoundBank& sounds,
                ByteWriter& out);

} // namespace q3::standin
