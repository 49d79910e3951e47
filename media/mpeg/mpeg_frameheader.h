#pragma once
// Decoding of one 4-byte MPEG audio frame header.
#include "media/mediainfo_definitions_unit.h"

namespace pk {

// Fills the header fields of `out` from `h`; false for an invalid header, whose fields are then
// partly filled. With a zero (free-format) bit rate the header is valid but `framegr` and
// `framezeit` stay as they were.
bool checkMpegFrameHeader(const RFrameHeaderBuf& h, RHeaderInfMpeg& out);

}  // namespace pk
