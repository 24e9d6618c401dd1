/*
 * Keeps two running totals for each thread and reads the heap's size for the whole process. The
 * replaced `operator new` and the sanitizer's hook both lead to `countOne`. The totals are never
 * reset: a counter subtracts what they were when it was made.
 */
#include "probe/AllocationCounter.h"

#include "assets/LabelHandlers.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

thread_local std::int64_t tAllocations = 0;
thread_local std::int64_t tOutsideLabels = 0;

// Runs inside the allocator, so it must not allocate, or it would call itself without end.
void countOne() {
    ++tAllocations;
    if (q3::tLabelHandlersRunning == 0)
        ++tOutsideLabels;
}

} // namespace

std::int64_t q3::AllocationCounter::total() {
    return tAllocations;
}

std::int64_t q3::AllocationCounter::totalOutsideLabels() {
    return tOutsideLabels;
}

#ifdef __SANITIZE_ADDRESS__

// Replacing the sanitizer's own `operator new` would cost its checks, so we listen to it instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

[[maybe_unused]] static const int sInstalled = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { countOne(); }, [](const volatile void*) {});

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t q3::heapBytesInUse() {
    return __sanitizer_get_current_allocated_bytes();
}

#else

std::size_t q3::heapBytesInUse() {
    // `uordblks` covers the blocks within malloc's arenas, and `hblkhd` the large ones that are
    // mapped on their own.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The standard library's array and no-throw forms call these.
void* operator new(std::size_t size) {
    countOne();
    // `malloc(0)` may return null, which would pass for a lack of memory, so at least one byte is
    // requested.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
