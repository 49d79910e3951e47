/*
 * Reads at a position, repeating short reads until the buffer is full, the file ends or a read
 * fails.
 */
#include "media/streamread.h"

namespace pk {

int64_t readAt(TFileStream& file, int64_t position, std::span<uint8_t> buffer) {
    if (position < 0 || !file.seek(position))
        return -1;
    size_t done = 0;
    while (done < buffer.size()) {
        int64_t got = file.readSome(buffer.subspan(done));
        if (got < 0)
            return -1;
        // End of file gives the partial count, not an error.
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
}

}  // namespace pk
