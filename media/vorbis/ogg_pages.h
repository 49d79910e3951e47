#pragma once
// Walks the pages of an Ogg stream and reassembles the first packets of its first logical
// stream. Checksums are not verified; the walk relies on page structure and lengths only.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace pk::vorbis {

struct OggPackets {
    std::vector<std::string> packets;  // complete packets in stream order
    bool truncated = false;            // the last wanted packet was cut at `maxPacket`
    std::string problem;               // why the walk ended before all wanted packets
};

// Reads up to `wanted` packets of the logical stream that starts on the first page; packets
// are cut at `maxPacket` bytes, and junk between pages is skipped within a bounded window.
OggPackets readOggPackets(std::istream& in, size_t wanted, size_t maxPacket);

}  // namespace pk::vorbis
