#include "media/workbuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace pk {

namespace {

size_t pageSize() {
    static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

TWorkBuffer::TWorkBuffer(size_t size) : fSize(size) {
    void* map = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    fMapped = map != MAP_FAILED;
    fData = fMapped ? static_cast<uint8_t*>(map) : new uint8_t[size]();
}

TWorkBuffer::~TWorkBuffer() {
    if (fMapped) {
        ::munmap(fData, fSize);
    } else {
        delete[] fData;
    }
}

void TWorkBuffer::zero() {
    const size_t written = fHighWater;
    fHighWater = 0;
    // The mapping starts on a page boundary, so the kept part ends on one as well.
    const size_t keep = fMapped ? std::max(kKeepSize - kKeepSize % pageSize(), pageSize()) : fSize;
    std::memset(fData, 0, std::min(written, keep));
    if (written <= keep)
        return;
    // Private anonymous pages read as zero again after MADV_DONTNEED.
    const size_t tail = std::min(fSize, (written + pageSize() - 1) / pageSize() * pageSize());
    if (::madvise(fData + keep, tail - keep, MADV_DONTNEED) != 0)
        std::memset(fData + keep, 0, written - keep);
}

std::span<uint8_t> TWorkSpan::subspan(size_t offset, size_t count) const {
    const std::span<uint8_t> part =
        std::span<uint8_t>(fBuffer.data(), size()).subspan(offset, count);
    fBuffer.touch(offset + part.size());
    return part;
}

}  // namespace pk
