#pragma once
// The metadata block list of a FLAC file read from the file itself, block header by header.
#include <cstdint>

#include "media/filestream.h"
#include "media/flac/flac_blocks.h"

namespace pk::flac {

// Reads block headers of `file` below `limit`.
HeaderReader fileHeaderReader(TFileStream& file, uint64_t limit);
// Whether the file starts with "fLaC".
bool hasFlacMarker(TFileStream& file);

}  // namespace pk::flac
