#include "_ShareIntern/units/db/dbcellcolumn.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace pk {

void TDbCellColumn::resize(size_t slots) {
    for (size_t row = slots; row < refs_.size(); ++row) {
        release(row, 0);
    }
    if (slots > refs_.capacity()) {
        refs_.reserve(slots);
    }
    refs_.resize(slots, 0);
    if (slots < refs_.capacity() / 2) {
        refs_.shrink_to_fit();
    }
    compactIfWasteful();
}

std::string_view TDbCellColumn::get(size_t row) const {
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

void TDbCellColumn::set(size_t row, std::string_view value) {
    if (value.size() > kMaxValue) {
        throw std::length_error("Zellwert zu lang");
    }
    uint64_t ref = value.empty() ? 0 : store(value);
    liveBytes_ += value.size();
    release(row, ref);
}

char* TDbCellColumn::reserve(size_t length, uint64_t& location) {
    if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < length) {
        // Chunks double up to 4 MiB, so small tables stay small and big ones need few chunks.
        size_t grow =
            chunks_.empty() ? kFirstChunk : std::min(chunks_.back().capacity * 2, kMaxChunk);
        Chunk chunk;
        chunk.capacity = std::max(grow, length);
        chunk.bytes = std::make_unique_for_overwrite<char[]>(chunk.capacity);
        chunks_.push_back(std::move(chunk));
    }
    Chunk& chunk = chunks_.back();
    location = ((chunks_.size() - 1) << kOffsetBits) | chunk.used;
    char* out = chunk.bytes.get() + chunk.used;
    chunk.used += length;
    return out;
}

uint64_t TDbCellColumn::store(std::string_view value) {
    uint64_t location = 0;
    std::memcpy(reserve(value.size(), location), value.data(), value.size());
    return (location << kLenBits) | value.size();
}

void TDbCellColumn::release(size_t row, uint64_t newRef) {
    uint64_t old = refs_[row];
    refs_[row] = newRef;
    if (!hasValue(old)) {
        return;
    }
    size_t length = lengthOf(old);
    liveBytes_ -= length;
    uint64_t location = old >> kLenBits;
    Chunk& last = chunks_.back();
    bool atTail = (location >> kOffsetBits) == chunks_.size() - 1 &&
                  (location & (kMaxChunk - 1)) + length == last.used;
    if (atTail) {
        last.used -= length;  // a value released right after it was stored costs nothing
    } else {
        garbageBytes_ += length;
        compactIfWasteful();
    }
}

void TDbCellColumn::compactIfWasteful() {
    if (garbageBytes_ < (size_t{1} << 20) || garbageBytes_ < liveBytes_) {
        return;
    }
    TDbCellColumn fresh;
    fresh.refs_.assign(refs_.size(), 0);
    for (size_t row = 0; row < refs_.size(); ++row) {
        if (refs_[row] == kMarkerRef) {
            fresh.refs_[row] = kMarkerRef;
        } else if (refs_[row] != 0) {
            fresh.set(row, get(row));
        }
    }
    *this = std::move(fresh);
}

size_t TDbCellColumn::memoryBytes() const {
    size_t bytes = refs_.capacity() * sizeof(uint64_t);
    for (const Chunk& chunk : chunks_) {
        bytes += chunk.capacity;
    }
    return bytes;
}

}  // namespace pk
