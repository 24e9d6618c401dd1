#pragma once

#include "engine/core/Angle.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"

#include <span>
#include <string_view>

namespace q3 {

/// One factor for both axes, or one for each.
struct Scale {
    constexpr Scale(double both = 1) : x(both), y(both) {}
    constexpr Scale(double across, double down) : x(across), y(down) {}

    double x;
    double y;
};

/// Where and how an object stands in its parent.
struct Placement {
    void applyTo(DisplayObject& object) const;

    Point at;
    Scale scale;
    /// In radians; `degrees(30)` converts.
    double rotation = 0;
    double alpha = 1;
};

/// A row of a scene's picture table.
struct Picture {
    std::string_view image;
    Placement placement;
};

/// The image of that key, on top of `layer`.
Ref<Image> addImage(Container& layer, std::string_view key, const Placement& placement = {});
/// The pictures, bottom first; `prefix` goes before each key.
void addImages(Container& layer, std::string_view prefix, std::span<const Picture> pictures);

/// Puts `object` into the parent of `anchor`, `steps` places above it (below it when negative), or as near to
/// that as there are places.
void insertAbove(const DisplayObject& anchor, const Ref<DisplayObject>& object, int steps = 1);
void insertBelow(const DisplayObject& anchor, const Ref<DisplayObject>& object);

} // namespace q3
