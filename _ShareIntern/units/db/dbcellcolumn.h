#pragma once
// Compact storage of one table column: an 8-byte reference per row slot into byte chunks that
// never move, so a million cells cost no million heap blocks. A cell is empty, the not-loaded
// marker, or a UTF-8 value.
//
// Besides its own chunks a column can reference blocks it shares with other columns (the bytes
// of a loaded file), so loading needs no copy per cell.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pk {

// Bytes that cells of several columns may reference in place (a block of a loaded file).
struct TDbSharedBlock {
    std::shared_ptr<char[]> bytes;
    size_t size = 0;
};

class TDbCellColumn {
  public:
    // Longest value one cell holds (records are far shorter).
    static constexpr size_t kMaxValue = 0xFFFFFE;
    // Largest shared block: cells address bytes inside a chunk with 22 bits.
    static constexpr size_t kMaxBlock = size_t{1} << 22;

    TDbCellColumn() = default;
    // Own chunks are written in place, so a column has exactly one owner.
    TDbCellColumn(const TDbCellColumn&) = delete;
    TDbCellColumn& operator=(const TDbCellColumn&) = delete;
    TDbCellColumn(TDbCellColumn&&) noexcept = default;
    TDbCellColumn& operator=(TDbCellColumn&&) noexcept = default;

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

    // Stores `value`, which lies inside `block` (at most kMaxBlock bytes), without a copy; the
    // column keeps the block alive while cells reference it. Its bytes must not change any more.
    void setInBlock(size_t row, const TDbSharedBlock& block, std::string_view value);
    // Copies the values in rows [from, to) that reference `block` into own chunks and lets the
    // block go once no cell references it.
    void copyOut(const TDbSharedBlock& block, size_t from, size_t to);

    // Bytes held by this column (references and chunks; a shared block counts its share).
    size_t memoryBytes() const;

  private:
    static constexpr uint64_t kLenBits = 24;
    static constexpr uint64_t kLenMask = (uint64_t{1} << kLenBits) - 1;
    static constexpr uint64_t kMarkerRef = kLenMask;  // length field all ones, offset 0
    static constexpr uint64_t kOffsetBits = 22;       // offset inside a chunk
    static constexpr size_t kMaxChunk = size_t{1} << kOffsetBits;
    static constexpr size_t kFirstChunk = 4096;
    static constexpr size_t kNoChunk = SIZE_MAX;

    struct Chunk {
        std::shared_ptr<char[]> bytes;  // own chunks hold the only reference
        size_t capacity = 0;
        size_t used = 0;
        size_t cells = 0;  // cells referencing a shared block
        bool shared = false;
    };

    static size_t lengthOf(uint64_t ref) { return ref & kLenMask; }
    static size_t chunkOf(uint64_t ref) { return ref >> (kLenBits + kOffsetBits); }
    bool hasValue(uint64_t ref) const { return ref != 0 && ref != kMarkerRef; }
    uint64_t store(std::string_view value);
    char* reserve(size_t length, uint64_t& location);
    size_t blockSlot(const TDbSharedBlock& block, bool add);
    void release(size_t row, uint64_t newRef);
    void compactIfWasteful();

    std::vector<uint64_t> refs_;
    std::vector<Chunk> chunks_;
    std::vector<size_t> freeSlots_;  // chunks of blocks let go, for the next block
    size_t filling_ = kNoChunk;      // own chunk taking new values
    size_t lastBlock_ = kNoChunk;    // chunk of the block stored into last
    size_t liveBytes_ = 0;
    size_t garbageBytes_ = 0;
};

// Inline: the search reads a million cells in a row.
inline std::string_view TDbCellColumn::get(size_t row) const {
    uint64_t ref = refs_[row];
    if (ref == 0) {
        return {};
    }
    if (ref == kMarkerRef) {
        return {"\x1B", 1};
    }
    uint64_t location = ref >> kLenBits;
    const Chunk& chunk = chunks_[location >> kOffsetBits];
    return {chunk.bytes.get() + (location & (kMaxChunk - 1)), lengthOf(ref)};
}

}  // namespace pk
