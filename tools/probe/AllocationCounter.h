#pragma once

#include <cstddef>
#include <cstdint>

namespace q3 {

/// Counts the heap allocations that this thread makes from now on. A program that uses it has its global
/// `operator new` replaced, or, under the address sanitizer, that allocator watched.
class AllocationCounter {
public:
    /// Under the sanitizer the `malloc` calls of C libraries count too, and the GL driver makes some.
#ifdef __SANITIZE_ADDRESS__
    static constexpr bool kCountsMalloc = true;
#else
    static constexpr bool kCountsMalloc = false;
#endif

    [[nodiscard]] std::int64_t count() const {
        return total() - mStart;
    }

    /// Those not made by a frame label's handler.
    [[nodiscard]] std::int64_t countOutsideLabels() const {
        return totalOutsideLabels() - mStartOutsideLabels;
    }

private:
    static std::int64_t total();
    static std::int64_t totalOutsideLabels();

    std::int64_t mStart = total();
    std::int64_t mStartOutsideLabels = totalOutsideLabels();
};

/// What the whole program has allocated and not yet freed.
[[nodiscard]] std::size_t heapBytesInUse();

} // namespace q3
