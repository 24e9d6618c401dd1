#pragma once

#include "art/Drawing.h"

#include <string_view>

namespace q3::art {

enum class Setting {
    Label, ///< Bold, centred both ways.
    Title, ///< The same with serifs.
    Prose, ///< Regular, from the top left.
};

/// The outlines of the words, wrapped to the box, in letters of `size` or as much smaller as makes them fit.
std::vector<Contour> letter(std::string_view words, const Rect& box, double size, Setting setting);

/// The width of the words as a label of one line.
double labelWidth(std::string_view words, double size);

} // namespace q3::art
