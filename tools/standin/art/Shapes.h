#pragma once

#include "art/Drawing.h"
#include "art/Palette.h"

#include <optional>
#include <string>

namespace q3::art {

struct ShapeOptions {
    /// The shape is stretched over the box from (0, 0) to (width, height). A side left at 0 follows the
    /// shape's own proportions; with both at 0 it has its natural size.
    double width = 0;
    double height = 0;
    /// Replace the shape's main and second colour.
    std::optional<Colour> colour;
    std::optional<Colour> trim;
    /// Picks a pose or form where the shape has several, and seeds whatever is random in it.
    int variant = 0;
    /// Mirrors the shape, but not its words. Creatures face left unless flipped.
    bool flip = false;
    bool shadow = true;
    /// A readable tag at the foot of the box, on any shape.
    std::string caption;
    /// The words of the shapes that carry some: "text", "page", "tag", "button", "card", "sign" and others.
    std::string text;
    /// Height of those words' letters; at 0 they are as large as fits.
    double textSize = 0;
    /// The course of "polygon", "line", "band", "path" and "rope", in the drawing's own coordinates:
    /// with points these shapes ignore the box.
    std::vector<Point> points;
    /// Width of a line, ring or frame, depth of a band; at 0 the shape chooses.
    double thickness = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

/// The box that `drawShape` fills for these options.
Size shapeSize(std::string_view name, const ShapeOptions& options = {});

/// Shadows, captions and whiskers may reach beyond the box: see `Drawing::bounds`.
/// An unknown name is an `Error` that lists the nearest ones.
Drawing drawShape(std::string_view name, const Palette& palette, const ShapeOptions& options = {});

/// A tag centred under `foot`, overlapping it a little.
Drawing drawCaption(std::string_view words, Point foot, const Palette& palette);

std::vector<std::string_view> shapeNames();

/// Writes a PNG file that shows every shape and variant above its name.
void writeContactSheet(const Palette& palette, const std::string& path);

} // namespace q3::art
