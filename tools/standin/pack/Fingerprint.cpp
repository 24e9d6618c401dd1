/*
 * Flattens the extent, colours and points of a drawing into one list of doubles and hashes its
 * bytes. Order counts, so the same patches in another order give another value.
 */
#include "pack/Fingerprint.h"

#include <string_view>

namespace q3::standin {

std::size_t fingerprint(const art::Drawing& drawing, const Rect& extent) {
    std::vector values{extent.x, extent.y, extent.width, extent.height};
    for (const auto& [contours, colour] : drawing.patches) {
        values.insert(values.end(), {colour.r, colour.g, colour.b, colour.a});
        for (const art::Contour& contour : contours) {
            // The count marks where a contour ends; without it, one contour of four points would
            // look like two of two.
            values.push_back(static_cast<double>(contour.size()));
            for (const Point point : contour)
                values.insert(values.end(), {point.x, point.y});
        }
    }
    return std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double)});
}

} // namespace q3::standin
