/*
 * Keeps every cell as one 64-bit reference. The low 24 bits hold the length, and the bits above
 * them hold a chunk index and a 22-bit offset; 0 means empty, and an all-ones length with offset 0
 * is the marker. New values are appended to the own chunk being filled. A released value becomes
 * garbage unless it was the last one appended, and compactIfWasteful rebuilds the column once
 * garbage outweighs live bytes. Each shared block gets its own chunk slot, counted by cells;
 * copyOut lets it go when no cell references it, and its slot is recycled through freeSlots_.
 */
#include "_ShareIntern/units/db/dbcellcolumn.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace pk {

void TDbCellColumn::resize(size_t slots) {
    // Values in the slots being dropped are released first, so liveBytes_ and the cell counts of
    // shared blocks stay correct.
    for (size_t row = slots; row < refs_.size(); ++row) {
        release(row, 0);
    }
    if (slots > refs_.capacity()) {
        refs_.reserve(slots);
    }
    refs_.resize(slots, 0);
    // Gives memory back once fewer than half of the reserved slots are in use.
    if (slots < refs_.capacity() / 2) {
        refs_.shrink_to_fit();
    }
    compactIfWasteful();
}

void TDbCellColumn::set(size_t row, std::string_view value) {
    if (value.size() > kMaxValue) {
        throw std::length_error("Zellwert zu lang");
    }
    // Stores before releasing the old value. release subtracts the old length from liveBytes_,
    // which the next line has just raised by the new length.
    uint64_t ref = value.empty() ? 0 : store(value);
    liveBytes_ += value.size();
    release(row, ref);
}

void TDbCellColumn::setInBlock(size_t row, const TDbSharedBlock& block, std::string_view value) {
    if (value.empty()) {
        release(row, 0);
        return;
    }
    size_t slot = blockSlot(block, true);
    Chunk& chunk = chunks_[slot];
    ++chunk.cells;
    // The offset is the value's distance from the block's start, so the block must not exceed
    // kMaxBlock.
    uint64_t location =
        (slot << kOffsetBits) | static_cast<size_t>(value.data() - block.bytes.get());
    liveBytes_ += value.size();
    release(row, (location << kLenBits) | value.size());
}

void TDbCellColumn::copyOut(const TDbSharedBlock& block, size_t from, size_t to) {
    size_t slot = blockSlot(block, false);
    if (slot == kNoChunk) {
        return;
    }
    for (size_t row = from; row < std::min(to, refs_.size()); ++row) {
        if (hasValue(refs_[row]) && chunkOf(refs_[row]) == slot) {
            refs_[row] = store(get(row));  // the value stays live: only its place changes
            --chunks_[slot].cells;
        }
    }
    Chunk& chunk = chunks_[slot];
    // Once no cell uses the block, its slot is emptied for reuse and lastBlock_ is forgotten,
    // since it may point at that slot.
    if (chunk.cells == 0) {
        chunk = Chunk{};
        freeSlots_.push_back(slot);
        lastBlock_ = kNoChunk;
    }
}

size_t TDbCellColumn::blockSlot(const TDbSharedBlock& block, bool add) {
    // Fast path for repeated stores into the block used last.
    if (lastBlock_ != kNoChunk && chunks_[lastBlock_].bytes == block.bytes) {
        return lastBlock_;
    }
    for (size_t slot = 0; slot < chunks_.size(); ++slot) {
        // Linear search over all slots. Freed slots have shared false and are skipped.
        if (chunks_[slot].shared && chunks_[slot].bytes == block.bytes) {
            return lastBlock_ = slot;
        }
    }
    if (!add) {
        return kNoChunk;
    }
    Chunk chunk;
    chunk.bytes = block.bytes;
    chunk.capacity = block.size;
    chunk.shared = true;
    if (freeSlots_.empty()) {
        chunks_.push_back(std::move(chunk));
        return lastBlock_ = chunks_.size() - 1;
    }
    lastBlock_ = freeSlots_.back();
    freeSlots_.pop_back();
    chunks_[lastBlock_] = std::move(chunk);
    return lastBlock_;
}

char* TDbCellColumn::reserve(size_t length, uint64_t& location) {
    if (filling_ == kNoChunk || chunks_[filling_].capacity - chunks_[filling_].used < length) {
        // Chunks double up to 4 MiB, so small tables stay small and big ones need few chunks.
        size_t grow = filling_ == kNoChunk ? kFirstChunk
                                           : std::min(chunks_[filling_].capacity * 2, kMaxChunk);
        Chunk chunk;
        // A value longer than the grown size gets a chunk of exactly its own length. The old
        // filling chunk keeps its values, and its unused tail is never written again.
        chunk.capacity = std::max(grow, length);
        chunk.bytes = std::make_shared_for_overwrite<char[]>(chunk.capacity);
        chunks_.push_back(std::move(chunk));
        filling_ = chunks_.size() - 1;
    }
    Chunk& chunk = chunks_[filling_];
    location = (filling_ << kOffsetBits) | chunk.used;
    char* out = chunk.bytes.get() + chunk.used;
    chunk.used += length;
    return out;
}

uint64_t TDbCellColumn::store(std::string_view value) {
    uint64_t location = 0;
    std::memcpy(reserve(value.size(), location), value.data(), value.size());
    // Example: chunk 2, offset 100 and length 5 give location 2·2^22 + 100 and the reference
    // (location << 24) | 5.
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
    Chunk& chunk = chunks_[chunkOf(old)];
    if (chunk.shared) {
        --chunk.cells;
    }
    // The offset is the location's low 22 bits. Only the last value appended to the filling chunk
    // can be taken back: 5 bytes stored at offset 100 with used at 105, once released, set used
    // back to 100.
    bool atTail = chunkOf(old) == filling_ && (location & (kMaxChunk - 1)) + length == chunk.used;
    if (atTail) {
        chunk.used -= length;  // a value released right after it was stored costs nothing
    } else {
        garbageBytes_ += length;
        compactIfWasteful();
    }
}

void TDbCellColumn::compactIfWasteful() {
    // Rebuilds only when there is at least 1 MiB of garbage and the garbage is no less than the
    // live bytes, for example 2 MiB of garbage against 1.5 MiB live. The rebuild also copies cells
    // held in shared blocks, so those blocks are let go.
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
        if (chunk.bytes) {
            // A shared block is split evenly among its current shared_ptr owners; a 4 MiB block
            // held by four owners counts as 1 MiB here.
            bytes += chunk.capacity / static_cast<size_t>(chunk.bytes.use_count());
        }
    }
    return bytes;
}

}  // namespace pk
