/*
 * Allocates the blocks a table file is read into. Blocks under 2 MiB are plain shared arrays.
 * Larger ones are anonymous mappings, rounded up to whole 4096-byte pages, aligned to 2 MiB and
 * advised for huge pages. Their shared_ptr deleter unmaps exactly the rounded length.
 */
#include "_ShareIntern/units/db/dbloadblock.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace pk {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kPage = 4096;

// Maps `size` bytes aligned to a huge page: map more, then unmap the unaligned ends.
char* mapAligned(size_t size) {
    size_t span = size + kHugePage;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto base = reinterpret_cast<uintptr_t>(raw);
    // For example, base 0x201000 aligns to 0x400000 and its first 0x1FF000 bytes are unmapped. The
    // extra 2 MiB in span keeps aligned + size inside the mapping.
    uintptr_t aligned = (base + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > base) {
        ::munmap(raw, aligned - base);
    }
    size_t tail = base + span - (aligned + size);
    if (tail > 0) {
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    }
    auto* bytes = reinterpret_cast<char*>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(bytes, size, MADV_HUGEPAGE);  // only advice: plain pages work as well
#endif
    return bytes;
}

}  // namespace

TDbSharedBlock dbNewLoadBlock(size_t size) {
    if (size < kHugePage) {
        return {std::make_shared_for_overwrite<char[]>(size), size};
    }
    // For example, 2 MiB + 1 rounds up to 2 MiB + 4096.
    size_t mapped = (size + kPage - 1) & ~(kPage - 1);
    char* bytes = mapAligned(mapped);
    try {
        return {std::shared_ptr<char[]>(bytes, [mapped](char* p) { ::munmap(p, mapped); }), size};
    } catch (...) {
        ::munmap(bytes, mapped);
        throw;
    }
}

}  // namespace pk
