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
// The stretch below the first large page, held for the process's life and never touched.
void* volatile heldStretch = nullptr;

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
    if (last <= first)
        return;
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    // The heap's free top begins below the first large page, on small pages each faulted in on its
    // own (a few hundred on average, as many as a run's whole work costs). One block that is never
    // freed nor touched takes that stretch, so the blocks that follow start on large pages. The
    // top's start is the break less the top's size; a block of its exact chunk size ends at first.
    const std::uintptr_t top = after - mallinfo2().keepcost;
    constexpr std::uintptr_t kChunkHeader = sizeof(std::size_t);
    if (top % 16 == 0 && top < first && first - top >= 4096)
        heldStretch = std::malloc(first - top - kChunkHeader);
}

} // namespace Platform
