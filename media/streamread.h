#pragma once
// Positioned reads for the stream analysers.
#include <cstdint>
#include <span>

#include "media/filestream.h"

namespace pk {

// Reads up to `buffer.size()` bytes at `position`, repeating short reads; the count read,
// -1 on failure. A position at or beyond the end reads 0 bytes.
int64_t readAt(TFileStream& file, int64_t position, std::span<uint8_t> buffer);

}  // namespace pk
