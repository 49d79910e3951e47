/*
 * Adapts a TFileStream to the FLAC block walk: each header read seeks to its offset and reads
 * exactly four bytes.
 */
#include "media/flac/flac_file.h"

#include <array>
#include <span>
#include <string_view>

namespace pk::flac {

HeaderReader fileHeaderReader(TFileStream& file, uint64_t limit) {
    // The reader holds a reference, so the file must outlive it.
    return [&file, limit](uint64_t offset, uint8_t header[4]) {
        return offset + 4 <= limit && file.seek(static_cast<int64_t>(offset)) &&
               file.readExact(std::span<uint8_t>(header, 4));
    };
}

bool hasFlacMarker(TFileStream& file) {
    std::array<uint8_t, 4> marker{};
    return file.seek(0) && file.readExact(marker) &&
           std::string_view(reinterpret_cast<const char*>(marker.data()), 4) == kFlacMarker;
}

}  // namespace pk::flac
