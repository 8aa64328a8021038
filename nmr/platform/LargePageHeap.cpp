#include "platform/LargePageHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
// Address space the heap takes at a time and keeps; only the pages touched use memory.
constexpr int kHeapStep = 256 << 20;

} // namespace

void UseLargePageHeap()
{
    // One heap for all threads, so that a preview's worker draws on the same large pages.
    mallopt(M_ARENA_MAX, 1);
    // Blocks up to 32 MiB (the arrays of a long list) come from the heap, not from mappings of
    // their own; the heap grows by kHeapStep and is not given back below that.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, kHeapStep);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapStep);

    // A block larger than the heap's free top makes it grow now, by the whole step.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile block = std::malloc(mallinfo2().keepcost + 65536); // volatile: not optimised away
    std::free(block);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = after & ~(kLargePage - 1);
    // Where the kernel has no such pages this changes nothing.
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace Platform
