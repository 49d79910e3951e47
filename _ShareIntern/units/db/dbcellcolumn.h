#pragma once
// Compact storage of one table column: an 8-byte reference per row slot into byte chunks that
// never move, so a million cells cost no million heap blocks. A cell is empty, the not-loaded
// marker, or a UTF-8 value.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pk {

class TDbCellColumn {
  public:
    // Longest value one cell holds (records are far shorter).
    static constexpr size_t kMaxValue = 0xFFFFFE;

    size_t size() const { return refs_.size(); }
    // New slots are empty; slots past the new end are dropped.
    void resize(size_t slots);

    // The value; the marker reads as kNotLoaded. Valid until the next change of this column.
    std::string_view get(size_t row) const;
    bool isMarker(size_t row) const { return refs_[row] == kMarkerRef; }
    bool isEmpty(size_t row) const { return refs_[row] == 0; }

    // Throws std::length_error for values longer than kMaxValue.
    void set(size_t row, std::string_view value);
    void setMarker(size_t row) { release(row, kMarkerRef); }
    void clear(size_t row) { release(row, 0); }

    // Bytes held by this column (references and chunks).
    size_t memoryBytes() const;

  private:
    static constexpr uint64_t kLenBits = 24;
    static constexpr uint64_t kLenMask = (uint64_t{1} << kLenBits) - 1;
    static constexpr uint64_t kMarkerRef = kLenMask;  // length field all ones, offset 0
    static constexpr uint64_t kOffsetBits = 22;       // offset inside a chunk
    static constexpr size_t kMaxChunk = size_t{1} << kOffsetBits;
    static constexpr size_t kFirstChunk = 4096;

    struct Chunk {
        std::unique_ptr<char[]> bytes;
        size_t capacity = 0;
        size_t used = 0;
    };

    static size_t lengthOf(uint64_t ref) { return ref & kLenMask; }
    bool hasValue(uint64_t ref) const { return ref != 0 && ref != kMarkerRef; }
    uint64_t store(std::string_view value);
    char* reserve(size_t length, uint64_t& location);
    void release(size_t row, uint64_t newRef);
    void compactIfWasteful();

    std::vector<uint64_t> refs_;
    std::vector<Chunk> chunks_;
    size_t liveBytes_ = 0;
    size_t garbageBytes_ = 0;
};

}  // namespace pk
