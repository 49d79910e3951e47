/*
 * Hands out a table file's bytes as a sequence of blocks, each with kHead bytes of free room in
 * front. In threaded mode, run() fills ready_ up to ahead_ blocks and next() takes them out; both
 * wake each other through changed_ under mutex_. Without a thread, next() reads each block
 * directly. takeBlock reuses blocks returned through giveBack. A read failure is stored in
 * failure_ and rethrown by next() once ready_ is empty.
 */
#include "_ShareIntern/units/db/dbblockreader.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace pk {

namespace {

// Least room for file bytes in a block.
constexpr size_t kMinRoom = 4096;

}  // namespace

TDbBlockReader::TDbBlockReader(const SharedFile& file, uint64_t fileSize, size_t ahead)
    : file_(file), fileSize_(fileSize), ahead_(std::max<size_t>(ahead, 1)) {
    // A file smaller than one block's room is read in a single call, made by next() itself.
    if (fileSize_ < TDbCellColumn::kMaxBlock - kHead) {
        return;  // one block: no thread needed
    }
    try {
        // Started in the body, after every member is initialized, because run() uses them at once.
        thread_ = std::thread(&TDbBlockReader::run, this);
    } catch (const std::system_error&) {
        // Without a thread the loader reads each block itself.
    }
}

TDbBlockReader::~TDbBlockReader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    // The thread may be waiting for room in ready_; stop_ wakes it, and run() returns before its
    // next read.
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

TDbBlockReader::RBlock TDbBlockReader::next() {
    if (!thread_.joinable()) {
        return readBlock();
    }
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || failure_; });
    if (ready_.empty()) {
        // Blocks read before the failure are all handed out before it is rethrown.
        std::rethrow_exception(failure_);
    }
    RBlock block = std::move(ready_.front());
    ready_.pop_front();
    lock.unlock();
    changed_.notify_all();
    return block;
}

void TDbBlockReader::giveBack(TDbSharedBlock block) {
    std::lock_guard<std::mutex> lock(mutex_);
    // At most ahead_ spare blocks are kept; any further block is dropped here.
    if (spare_.size() < ahead_) {
        spare_.push_back(std::move(block));
    }
}

void TDbBlockReader::run() {
    for (bool last = false; !last;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || ready_.size() < ahead_; });
            if (stop_) {
                return;
            }
        }
        RBlock block;
        try {
            block = readBlock();
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex_);
            failure_ = std::current_exception();
            last = true;
        }
        // A failed read also ends the loop. Its block has null bytes, so nothing is queued for it.
        last = last || block.last;
        if (block.block.bytes) {
            std::lock_guard<std::mutex> lock(mutex_);
            ready_.push_back(std::move(block));
        }
        changed_.notify_all();
    }
}

// Reads as much as the block holds; a block as big as the rest of the file plus one byte
// finds the file's end without another read.
TDbBlockReader::RBlock TDbBlockReader::readBlock() {
    uint64_t rest = fileSize_ > pos_ ? fileSize_ - pos_ : 0;
    // Example: with 10000 bytes left, the block holds kHead + 10001 bytes, so a full read returns
    // 10000, which is less than want, and marks the block last. The size is at least kHead + 4096
    // and at most kMaxBlock.
    auto size = static_cast<size_t>(
        std::clamp<uint64_t>(kHead + rest + 1, kHead + kMinRoom, TDbCellColumn::kMaxBlock));
    RBlock out;
    out.block = takeBlock(size);
    out.filePos = pos_;
    size_t want = out.block.size - kHead;
    FileError error;
    if (!file_.readAt(pos_, out.block.bytes.get() + kHead, want, out.bytes, error)) {
        throw EDbError(error.text);
    }
    out.last = out.bytes < want;
    pos_ += out.bytes;
    return out;
}

TDbSharedBlock TDbBlockReader::takeBlock(size_t size) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only the last spare is tried. If it is too small for the wanted size, it stays and a
        // fresh block is made.
        if (!spare_.empty() && spare_.back().size >= size) {
            TDbSharedBlock block = std::move(spare_.back());
            spare_.pop_back();
            return block;
        }
    }
    // The allocation skips zeroing; readAt writes the bytes that are used.
    return {std::make_shared_for_overwrite<char[]>(size), size};
}

}  // namespace pk
