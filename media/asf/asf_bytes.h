#pragma once
// Little-endian reading with bounds checks and writing for the ASF header code. A reader that
// runs past its end stays failed and returns zeros, so callers check `ok()` once per record.
#include <cstdint>
#include <string>
#include <string_view>

namespace pk::asf {

class ByteReader {
  public:
    explicit ByteReader(std::string_view data, uint64_t baseOffset = 0)
        : fData(data), fBase(baseOffset) {}

    uint16_t u16() { return static_cast<uint16_t>(le(2)); }
    uint32_t u32() { return static_cast<uint32_t>(le(4)); }
    uint64_t u64() { return le(8); }
    // Takes `count` bytes, or fails (and gives an empty view) when fewer remain.
    std::string_view take(uint64_t count);
    void skip(uint64_t count) { take(count); }

    bool ok() const { return fOk; }
    size_t remaining() const { return fData.size() - fPos; }
    size_t pos() const { return fPos; }
    // Position in the file, for error reports.
    uint64_t fileOffset() const { return fBase + fPos; }

  private:
    uint64_t le(size_t width);

    std::string_view fData;
    uint64_t fBase;
    size_t fPos = 0;
    bool fOk = true;
};

void putU16(std::string& out, uint16_t value);
void putU32(std::string& out, uint32_t value);
void putU64(std::string& out, uint64_t value);
// Overwrites eight bytes at `pos` (which must lie inside `out`).
void patchU64(std::string& out, size_t pos, uint64_t value);
// Reads up to eight little-endian bytes; shorter values read what they have.
uint64_t leValue(std::string_view bytes);

}  // namespace pk::asf
