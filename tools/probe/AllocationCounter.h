#pragma once

#include <cstddef>
#include <cstdint>

namespace q3 {

/// Counts the heap allocations that this thread makes from now on. A program that uses it has its global
/// `operator new` replaced, or, under the address sanitizer, that allocator watched.
class AllocationCounter {
public:
    [[nodiscard]] std::int64_t count() const { return total() - mStart; }

private:
    static std::int64_t total();

    std::int64_t mStart = total();
};

/// What the whole program has allocated and not yet freed.
[[nodiscard]] std::size_t heapBytesInUse();

} // namespace q3
