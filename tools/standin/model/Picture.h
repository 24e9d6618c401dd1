#pragma once

#include "art/Drawing.h"
#include "art/Palette.h"
#include "manifest/Node.h"

namespace q3::standin {

class Ground;

/// The keys that make a node a picture, and those that only describe one.
inline constexpr Keys kPictureKeys = "shape size rect caption text layers ground";
inline constexpr Keys kLookKeys =
    "centre foot colour trim variant flip shadow palette text-size points thickness";

struct Picture {
    /// Measured from the box's top left corner, so that equal pictures in different places are equal.
    art::Drawing drawing;
    /// In the coordinates of the picture's owner, like `pivot`.
    Rect box;
    Point pivot;

    /// All that is painted and, if the picture has a size, its box: in whole pixels, in the drawing's
    /// coordinates.
    Rect extent;
};

/// An image ends at its box, so its caption has to move inside.
enum class Overhang { Keep, Cut };

Picture readPicture(const Node& node, const art::Palette& inherited, Ground& ground, Overhang overhang);

art::Colour readColour(const Node& node, const art::Palette& palette);

} // namespace q3::standin
