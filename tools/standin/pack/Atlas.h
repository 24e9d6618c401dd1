#pragma once

#include "art/Raster.h"
#include "manifest/Node.h"

#include <map>

namespace q3::standin {

/// Lays drawings out on pages whose sides are powers of two.
class Atlas {
public:
    static constexpr int kUsualSide = 2048;
    static constexpr int kLargestSide = 4096;

    struct Region {
        std::size_t page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// Gives the index of the region that will show `extent` of the drawing; equal pictures share one.
    /// Successive pictures of one `series` and height stay on one page, if they fit into a row.
    std::size_t add(const art::Drawing& drawing, const Rect& extent, const Node& source,
                    std::string_view series = {});
    /// Places all that was added. A page is larger than `side` only for a picture that needs it.
    void arrange(int side = kUsualSide);

    [[nodiscard]] const Region& region(std::size_t index) const { return mEntries[index].region; }
    /// The region in its page's coordinates from 0 to 1.
    [[nodiscard]] Rect textureRect(std::size_t index) const;
    [[nodiscard]] std::size_t pageCount() const { return mPages.size(); }
    [[nodiscard]] art::Raster paint(std::size_t page) const;

private:
    struct Entry {
        art::Drawing drawing;
        Point origin;
        Region region;
        std::string series;
    };

    /// Pictures that are placed side by side.
    struct Strip {
        std::vector<Entry*> entries;
        int width = 0;
    };

    struct Page {
        int side = 0;
        int usedWidth = 0;
        int usedHeight = 0;

        [[nodiscard]] int width() const;
        [[nodiscard]] int height() const;
    };

    /// A row of a page that is filled from the left.
    struct Shelf {
        std::size_t page = 0;
        int top = 0;
        int filled = 0;
    };

    [[nodiscard]] std::vector<Strip> stripsTallestFirst(int side);
    Shelf& shelfFor(int width, int height, int side);

    std::vector<Entry> mEntries;
    std::map<std::size_t, std::size_t> mIndexByFingerprint;
    std::vector<Page> mPages;
    std::vector<Shelf> mShelves;
};

} // namespace q3::standin
