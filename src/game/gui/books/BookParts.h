#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string_view>

namespace q3 {

// The names of the images that take a tap.
inline constexpr std::string_view kBookLeft = "BookLeft";
inline constexpr std::string_view kBookRight = "BookRight";
inline constexpr std::string_view kBookBLeft = "BookBLeft";
inline constexpr std::string_view kBookBRight = "BookBRight";

/// One image of a book.
struct BookPart {
    /// From the first to the last; by default none.
    struct Pages {
        int first = 0;
        int last = -1;

        [[nodiscard]] constexpr bool contains(int page) const { return page >= first && page <= last; }
    };

    /// Some images are stored on their side, and turned upright when shown.
    enum class Stored { Upright, Sideways };

    std::string_view image;
    Point position;
    Pages shown;
    Stored stored = Stored::Upright;
    /// Empty for an image that lets taps through.
    std::string_view touchName{};
    /// Where it is not shown, it may lie unseen over these pages to take their taps.
    Pages zone{};
    /// Its x as such a zone, if that is another.
    std::optional<double> zoneX{};
};

[[nodiscard]] std::span<const BookPart> firstBookParts();
[[nodiscard]] std::span<const BookPart> secondBookParts();

} // namespace q3
