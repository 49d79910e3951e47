#pragma once
// A large zero-initialised work buffer that is cleared cheaply. It records how far it may have
// been written since the last clear (a high-water mark) and zeroes only that far; its first
// pages are kept between clears, pages beyond them are handed back to the system.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pk {

class TWorkBuffer {
  public:
    // Cleared bytes up to this size are zeroed in place, the rest of a longer written range is
    // returned to the system: small tags then cost neither page faults nor TLB flushes.
    static constexpr size_t kKeepSize = 256 * 1024;

    explicit TWorkBuffer(size_t size);
    ~TWorkBuffer();
    TWorkBuffer(const TWorkBuffer&) = delete;
    TWorkBuffer& operator=(const TWorkBuffer&) = delete;

    size_t size() const { return fSize; }
    // The raw bytes; whoever writes through this pointer reports the range with touch().
    uint8_t* data() const { return fData; }
    // Bytes [0, end) may have been written since the last clear.
    void touch(size_t end) const { fHighWater = std::max(fHighWater, std::min(end, fSize)); }
    size_t highWater() const { return fHighWater; }
    // Every byte reads as zero afterwards.
    void zero();

  private:
    uint8_t* fData = nullptr;
    size_t fSize = 0;
    mutable size_t fHighWater = 0;
    bool fMapped = false;
};

// The work buffer as its users see it, shaped like std::span<uint8_t>. Every access that hands
// out writable memory raises the buffer's high-water mark as far as it reaches: subspan(),
// first() and [] exactly, data(), begin(), end() and a conversion to std::span the whole
// buffer. cdata() and view() only read. A view must not be kept across a clear.
class TWorkSpan {
  public:
    explicit TWorkSpan(TWorkBuffer& buffer) : fBuffer(buffer) {}

    size_t size() const { return fBuffer.size(); }
    bool empty() const { return size() == 0; }
    uint8_t* data() const { return whole().data(); }
    uint8_t* begin() const { return data(); }
    uint8_t* end() const { return data() + size(); }
    uint8_t& operator[](size_t index) const { return subspan(index, 1)[0]; }
    std::span<uint8_t> subspan(size_t offset, size_t count = std::dynamic_extent) const;
    std::span<uint8_t> first(size_t count) const { return subspan(0, count); }
    operator std::span<uint8_t>() const { return whole(); }

    const uint8_t* cdata() const { return fBuffer.data(); }
    std::span<const uint8_t> view(size_t offset, size_t count) const {
        return std::span<const uint8_t>(fBuffer.data(), size()).subspan(offset, count);
    }

  private:
    std::span<uint8_t> whole() const { return subspan(0); }

    TWorkBuffer& fBuffer;
};

}  // namespace pk
