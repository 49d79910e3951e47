#include "media/workbuffer.h"

#include <sys/mman.h>

#include <cstring>

namespace pk {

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
    // Private anonymous pages read as zero again after MADV_DONTNEED.
    if (fMapped && ::madvise(fData, fSize, MADV_DONTNEED) == 0)
        return;
    std::memset(fData, 0, fSize);
}

}  // namespace pk
