#pragma once

#include "engine/display/Container.h"

#include <span>

namespace q3 {

struct BookPart;

/// A picture book: a stack of images, of which each page shows some.
class Book final : public Container {
public:
    static constexpr int kFrontCover = 0;
    static constexpr int kFirstSpread = 1;
    static constexpr int kLastSpread = 8;
    static constexpr int kBackCover = 9;

    /// `parts` are its images from the bottom up, and outlive it.
    explicit Book(std::span<const BookPart> parts);

    [[nodiscard]] int page() const { return mCurrentPage; }
    [[nodiscard]] bool isOpen() const { return mCurrentPage >= kFirstSpread && mCurrentPage <= kLastSpread; }
    /// Turns forward: the leaf goes to the left.
    void pageLeft();
    /// Turns back.
    void pageRight();
    /// Closes it on its front cover, without a sound.
    void reset() { showPage(kFrontCover); }

private:
    void turnTo(int page);
    void showPage(int page);

    std::span<const BookPart> mParts;
    int mCurrentPage = kFrontCover;
};

} // namespace q3
