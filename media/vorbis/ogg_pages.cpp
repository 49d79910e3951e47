/*
 * Reassembles Ogg packets from pages: readOggPackets reads the header at the stream start, takes
 * that page's serial as the one to follow, and then alternates findCapture and readPageHeader to
 * reach each later page. Pages with that serial go to an Assembler, which joins lacing segments
 * into packets across page boundaries and appends them to the caller's OggPackets; pages with
 * another serial have their payload skipped. The walk stops when enough packets are collected, a
 * payload cannot be read, or no capture pattern turns up within the resync window.
 */
#include "media/vorbis/ogg_pages.h"

#include <array>
#include <cstring>

namespace pk::vorbis {

namespace {

constexpr size_t kPageHeader = 27;
// How far past a damaged spot the walk searches for the next page.
constexpr size_t kResyncWindow = 65536;

struct Page {
    uint32_t serial = 0;
    std::vector<uint8_t> lacing;
};

uint32_t serialOf(const std::array<char, kPageHeader>& h) {
    uint32_t v = 0;
    // Header bytes 14 to 17 hold the serial little-endian; reading from 17 down puts byte 14
    // lowest, so 01 00 00 00 gives 1.
    for (int i = 17; i >= 14; --i) {
        v = (v << 8) | static_cast<uint8_t>(h[static_cast<size_t>(i)]);
    }
    return v;
}

// Moves the stream to the next "OggS" within the resync window.
bool findCapture(std::istream& in) {
    const char* magic = "OggS";
    size_t matched = 0;
    for (size_t scanned = 0; scanned < kResyncWindow + 4; ++scanned) {
        const int c = in.get();
        if (c == EOF) {
            return false;
        }
        // On a mismatch a fresh 'O' may begin a new match, so "OOggS" is still found; "OggS"
        // repeats no other prefix, so no other restart point is needed.
        matched = (c == magic[matched]) ? matched + 1 : (c == 'O' ? 1 : 0);
        if (matched == 4) {
            // Stepping back leaves the stream at the "OggS", where readPageHeader expects the full
            // header.
            in.seekg(-4, std::ios::cur);
            return true;
        }
    }
    return false;
}

bool readPageHeader(std::istream& in, Page& page) {
    std::array<char, kPageHeader> h{};
    if (!in.read(h.data(), h.size()) || std::memcmp(h.data(), "OggS", 4) != 0 || h[4] != 0) {
        return false;
    }
    page.serial = serialOf(h);
    // Byte 26 is the number of segments; casting to uint8_t keeps a char above 127 from becoming a
    // negative length.
    page.lacing.resize(static_cast<uint8_t>(h[26]));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(page.lacing.data()),
                                     static_cast<std::streamsize>(page.lacing.size())));
}

class Assembler {
  public:
    Assembler(OggPackets& out, size_t wanted, size_t maxPacket)
        : out_(out), wanted_(wanted), max_(maxPacket) {}
    bool done() const { return out_.packets.size() >= wanted_; }

    // Adds a page's payload; false when the payload could not be read.
    bool addPage(std::istream& in, const Page& page) {
        for (uint8_t lace : page.lacing) {
            if (!addSegment(in, lace)) {
                return false;
            }
            // A lacing value below 255 ends a packet, while 255 carries on into the next segment,
            // possibly on the next page, since current_ persists between calls; a 0 after a 255
            // ends a packet whose length is a multiple of 255.
            if (lace < 255) {
                out_.packets.push_back(std::move(current_));
                current_.clear();
                if (done()) {
                    return true;
                }
            }
        }
        return true;
    }

    void finishCut() {
        // When the stream ends mid-packet, the unfinished bytes are kept only if a cut has
        // occurred; otherwise they are dropped.
        if (!done() && !current_.empty() && out_.truncated) {
            out_.packets.push_back(std::move(current_));
        }
    }

  private:
    bool addSegment(std::istream& in, uint8_t lace) {
        std::array<char, 255> seg{};
        if (!in.read(seg.data(), lace)) {
            return false;
        }
        // room never goes below zero: with a maximum of 100, 90 bytes held and a 255-byte segment,
        // room is 10, ten bytes are kept and truncated is set.
        const size_t room = max_ - std::min(max_, current_.size());
        out_.truncated = out_.truncated || lace > room;
        current_.append(seg.data(), std::min<size_t>(lace, room));
        return true;
    }

    OggPackets& out_;
    size_t wanted_;
    size_t max_;
    std::string current_;
};

void skipPayload(std::istream& in, const Page& page) {
    size_t total = 0;
    for (uint8_t lace : page.lacing) {
        total += lace;
    }
    in.seekg(static_cast<std::streamoff>(total), std::ios::cur);
}

}  // namespace

OggPackets readOggPackets(std::istream& in, size_t wanted, size_t maxPacket) {
    OggPackets out;
    Assembler assembler(out, wanted, maxPacket);
    Page page;
    if (!readPageHeader(in, page)) {
        out.problem = "no Ogg page at the start";
        return out;
    }
    const uint32_t serial = page.serial;
    bool ok = assembler.addPage(in, page);
    while (ok && !assembler.done()) {
        if (!findCapture(in)) {
            break;
        }
        const std::streampos capture = in.tellg();
        if (!readPageHeader(in, page)) {
            // A false capture pattern or a cut header: search on from the next byte.
            in.clear();
            in.seekg(capture + std::streamoff{1});
            continue;
        }
        if (page.serial != serial) {
            skipPayload(in, page);
            continue;
        }
        ok = assembler.addPage(in, page);
    }
    assembler.finishCut();
    if (!assembler.done()) {
        // Counted from 1: with one packet read, packet 2 is the one reported missing.
        out.problem = "stream ended before packet " + std::to_string(out.packets.size() + 1);
    }
    return out;
}

}  // namespace pk::vorbis
