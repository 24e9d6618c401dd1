#pragma once

#include "art/Drawing.h"

#include <string>
#include <string_view>

namespace q3::art {

struct SheetLabel {
    int frame = 0; ///< From 1.
    std::string name;
};

/// A texture-frame animation. Every frame is the box from (0, 0) to (width, height).
struct Sheet {
    int width = 0;
    int height = 0;
    /// Each different picture once: many frames share one, and most of a frame's box is empty.
    std::vector<Drawing> pictures;
    /// The picture of each frame.
    std::vector<std::size_t> frames;
    std::vector<SheetLabel> labels;
};

/// "Skritek", "Skritek2", "Fletna" or "FletnaZare": the gnome's sheets. Any other name is an `Error`.
Sheet drawSheet(std::string_view name);

} // namespace q3::art
