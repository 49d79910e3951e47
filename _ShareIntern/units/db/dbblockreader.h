#pragma once
// Reads a table file block by block for the loader. A file bigger than one block is read by a
// thread of its own, ahead of the loader, so the system's copying and the first touch of fresh
// memory overlap the work on the records.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "_ShareIntern/units/db/dbcellcolumn.h"
#include "_ShareIntern/units/db/dbtypes.h"
#include "platform/sharedfile.h"

namespace pk {

class TDbBlockReader {
  public:
    // Room in front of a block's file bytes for the unfinished record of the block before.
    static constexpr size_t kHead = dbformat::kMaxRecord;

    struct RBlock {
        TDbSharedBlock block;
        size_t bytes = 0;      // file bytes, at [kHead, kHead + bytes)
        uint64_t filePos = 0;  // file position of the byte at kHead
        bool last = false;     // the file ends after these bytes
    };

    // `ahead`: blocks read ahead and not yet taken by the loader (each one costs a block of
    // memory unless the loader keeps all blocks anyway).
    TDbBlockReader(const SharedFile& file, uint64_t fileSize, size_t ahead = 1);
    ~TDbBlockReader();
    TDbBlockReader(const TDbBlockReader&) = delete;
    TDbBlockReader& operator=(const TDbBlockReader&) = delete;

    // The next block of the file. Throws EDbError when reading failed, std::bad_alloc.
    RBlock next();
    // A block the loader no longer needs and no cell references: it takes the next bytes.
    void giveBack(TDbSharedBlock block);

  private:
    RBlock readBlock();
    TDbSharedBlock takeBlock(size_t size);
    void run();

    const SharedFile& file_;
    uint64_t fileSize_;
    size_t ahead_;
    uint64_t pos_ = 0;  // next file position to read
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RBlock> ready_;
    std::vector<TDbSharedBlock> spare_;
    std::exception_ptr failure_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace pk
