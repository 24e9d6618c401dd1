/*
 * Packs pictures into texture pages and paints them. Equal pictures share one entry, found by
 * fingerprint, and the index that add() returns stays valid because entries are never reordered.
 * All pictures must be added before arrange() groups them into strips, sets these on shelves and
 * gives each entry its page and place. Only then do textureRect() and paint() have regions and
 * page sizes to work with.
 */
#include "pack/Atlas.h"

#include "Parallel.h"
#include "pack/Fingerprint.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace q3::standin {
namespace {

/// Each picture's edge is repeated once around it, so that filtering never reaches a neighbour.
constexpr int kRim = 1;
constexpr std::size_t kPixelBytes = 4;

/// Whole compression blocks, so that no two pictures share one.
int cellSide(int side) {
    // Adds the rim on both sides and rounds up to a multiple of 4: a side of 10 needs 12, and one
    // of 11 needs 16.
    return (side + 2 * kRim + 3) / 4 * 4;
}

int powerOfTwo(int side) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
}

// `left` and `top` name the first pixel inside the rim, so both must be at least 1. Clamping the
// row repeats the top and bottom edges, and the rim's rows get side pixels too, which fills the
// corners.
void copyWithRim(const art::Raster& picture, art::Raster& page, int left, int top) {
    const std::size_t rowBytes = picture.width * kPixelBytes;
    for (int y = -kRim; y < picture.height + kRim; ++y) {
        const std::uint8_t* from = &picture.rgba[std::clamp(y, 0, picture.height - 1) * rowBytes];
        std::uint8_t* to = &page.rgba[(static_cast<std::size_t>(top + y) * page.width + left) * kPixelBytes];
        std::memcpy(to - kPixelBytes, from, kPixelBytes);
        std::memcpy(to, from, rowBytes);
        std::memcpy(to + rowBytes, from + rowBytes - kPixelBytes, kPixelBytes);
    }
}

} // namespace

int Atlas::Page::width() const {
    return powerOfTwo(usedWidth);
}

int Atlas::Page::height() const {
    return powerOfTwo(usedHeight);
}

std::size_t Atlas::add(const art::Drawing& drawing, const Rect& extent, const Node& source,
                       std::string_view series) {
    constexpr int kLargest = kLargestSide - 2 * kRim;
    if (extent.width > kLargest || extent.height > kLargest)
        source.fail("the picture is {} x {}, and a side may be {} at most", extent.width, extent.height,
                    kLargest);
    // For a known picture emplace changes nothing and gives back the first index; the new series
    // name is then dropped.
    const auto [known, added] = mIndexByFingerprint.emplace(fingerprint(drawing, extent), mEntries.size());
    if (added) {
        const Region region{.width = static_cast<int>(extent.width),
                            .height = static_cast<int>(extent.height)};
        mEntries.push_back({drawing, {extent.x, extent.y}, region, std::string(series)});
    }
    return known->second;
}

void Atlas::arrange(int side) {
    for (const Strip& strip : stripsTallestFirst(side)) {
        Shelf& shelf = shelfFor(strip.width, cellSide(strip.entries.front()->region.height), side);
        for (Entry* entry : strip.entries) {
            // The strips point into mEntries, so writing here places the entries themselves. With
            // an empty shelf and a width of 10, x is 1 and the next picture's x is 13.
            entry->region.page = shelf.page;
            entry->region.x = shelf.filled + kRim;
            entry->region.y = shelf.top + kRim;
            shelf.filled += cellSide(entry->region.width);
        }
        mPages[shelf.page].usedWidth = std::max(mPages[shelf.page].usedWidth, shelf.filled);
    }
}

std::vector<Atlas::Strip> Atlas::stripsTallestFirst(int side) {
    std::vector<Strip> strips;
    const Entry* previous = nullptr;
    for (Entry& entry : mEntries) {
        const int width = cellSide(entry.region.width);
        // Neighbours of one series and height form a strip, which is placed on a shelf as a whole.
        // A strip is broken before it outgrows the side, so only a single picture can be wider.
        const bool follows = previous && !entry.series.empty() && entry.series == previous->series &&
                             entry.region.height == previous->region.height;
        if (!follows || strips.back().width + width > side)
            strips.emplace_back();
        strips.back().entries.push_back(&entry);
        strips.back().width += width;
        previous = &entry;
    }
    // A stable sort keeps strips of equal height in the order in which they were added.
    std::ranges::stable_sort(strips, std::greater{},
                             [](const Strip& strip) { return strip.entries.front()->region.height; });
    return strips;
}

/// Pictures come tallest first, so every shelf there is has the height.
Atlas::Shelf& Atlas::shelfFor(int width, int height, int side) {
    for (Shelf& shelf : mShelves)
        if (shelf.filled + width <= mPages[shelf.page].side)
            return shelf;
    // A new shelf goes to the first page with enough height left. A strip too large for the usual
    // side opens a page of the largest side, which later strips may share.
    auto page = std::ranges::find_if(mPages, [&](const Page& some) {
        return width <= some.side && some.usedHeight + height <= some.side;
    });
    if (page == mPages.end())
        page = mPages.insert(page, {std::max(width, height) > side ? kLargestSide : side});
    // The shelf starts at the height used so far, so it must be recorded before that height grows.
    mShelves.push_back({static_cast<std::size_t>(page - mPages.begin()), page->usedHeight});
    page->usedHeight += height;
    return mShelves.back();
}

Rect Atlas::textureRect(std::size_t index) const {
    const Region& place = region(index);
    const double width = mPages[place.page].width();
    const double height = mPages[place.page].height();
    return {place.x / width, place.y / height, place.width / width, place.height / height};
}

art::Raster Atlas::paint(std::size_t page) const {
    art::Raster raster{mPages[page].width(), mPages[page].height()};
    raster.rgba.resize(static_cast<std::size_t>(raster.width) * raster.height * kPixelBytes);
    // Cells do not overlap, so the pictures can be copied into the one raster in parallel. It must
    // have its full size before this starts.
    forEachInParallel(mEntries.size(), [&](std::size_t index) {
        const auto& [drawing, origin, region, series] = mEntries[index];
        if (region.page == page)
            copyWithRim(art::rasterise(drawing, region.width, region.height,
                                       Matrix::translation(-origin.x, -origin.y)),
                        raster, region.x, region.y);
    });
    return raster;
}

} // namespace q3::standin
