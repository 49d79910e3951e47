#pragma once
// A large zero-initialised work buffer that can be cleared cheaply: clearing returns the pages
// to the system, so its cost follows the bytes touched, not the buffer's size.
#include <cstddef>
#include <cstdint>
#include <span>

namespace pk {

class TWorkBuffer {
  public:
    explicit TWorkBuffer(size_t size);
    ~TWorkBuffer();
    TWorkBuffer(const TWorkBuffer&) = delete;
    TWorkBuffer& operator=(const TWorkBuffer&) = delete;

    std::span<uint8_t> span() { return {fData, fSize}; }
    // Every byte reads as zero afterwards.
    void zero();

  private:
    uint8_t* fData = nullptr;
    size_t fSize = 0;
    bool fMapped = false;
};

}  // namespace pk
