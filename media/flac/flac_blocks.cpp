/*
 * Walks FLAC metadata block headers through a caller-supplied reader, so one walk serves both an
 * in-memory buffer and a file read header by header. Each step records a BlockRef and jumps past
 * the block's data. The walk ends complete at a block flagged last, at a frame header or at an
 * invalid type, and incomplete when a header cannot be read or a block overruns the data. The
 * PICTURE helpers read and build block data with bounds-checked fields and big-endian numbers.
 */
#include "media/flac/flac_blocks.h"

#include <cstring>

#include "media/id3v2/id3v2_bytes.h"

namespace pk::flac {

namespace {

using id3v2::appendBigEndian;
using id3v2::readBigEndian;

bool isFrameHeader(const uint8_t h[4]) {
    // 0xFF followed by 0xF8 or 0xF9 is the 14-bit frame sync, so audio reached without a
    // last-flagged block still ends the walk.
    return h[0] == 0xFF && (h[1] & 0xFC) == 0xF8;
}

void stopEarly(BlockList& list, std::string problem) {
    list.complete = false;
    list.problem = std::move(problem);
}

// Reads the block header at `pos` into the list; false when the walk ends there.
bool step(BlockList& list, const HeaderReader& read, uint64_t dataSize, uint64_t& pos) {
    uint8_t h[4];
    if (!read(pos, h)) {
        stopEarly(list, "metadata ends without a last block at offset " + std::to_string(pos));
        return false;
    }
    if (isFrameHeader(h) || (h[0] & 0x7F) == kBlockInvalid) {
        list.audioStart = pos;
        list.complete = true;
        return false;
    }
    BlockRef block{static_cast<uint8_t>(h[0] & 0x7F), (h[0] & 0x80) != 0, pos,
                   (uint32_t{h[1]} << 16) | (uint32_t{h[2]} << 8) | h[3]};
    // The block is listed before its length is checked, so the caller still sees an overrunning
    // block. The loop guarantees pos + 4 <= dataSize, so the subtraction cannot wrap; for example,
    // with dataSize 100 and pos 42, a length of 60 exceeds 54.
    list.blocks.push_back(block);
    if (block.length > dataSize - pos - 4) {
        stopEarly(list, "block of type " + std::to_string(block.type) + " at offset " +
                            std::to_string(pos) + " exceeds the data");
        return false;
    }
    pos += 4 + uint64_t{block.length};
    if (block.last) {
        list.audioStart = pos;
        list.complete = true;
        return false;
    }
    return true;
}

std::string_view field(std::string_view block, size_t& pos, size_t len) {
    if (pos > block.size() || len > block.size() - pos) {
        // Pushing pos past the end makes every later field fail too, so the parse needs only one
        // check at the end.
        pos = block.size() + 1;
        return {};
    }
    const std::string_view out = block.substr(pos, len);
    pos += len;
    return out;
}

uint32_t number(std::string_view block, size_t& pos) {
    return readBigEndian(field(block, pos, 4));
}

}  // namespace

BlockList walkBlocks(const HeaderReader& read, uint64_t dataSize) {
    BlockList list;
    uint64_t pos = kFlacMarker.size();
    while (pos + 4 <= dataSize && step(list, read, dataSize, pos)) {
    }
    // Only a walk that ran out of data gets this problem; a read failure or an overrun has already
    // set its own.
    if (pos + 4 > dataSize && !list.complete && list.problem.empty()) {
        stopEarly(list, "metadata ends without a last block at offset " + std::to_string(pos));
    }
    return list;
}

BlockList walkBlocks(std::string_view data) {
    const HeaderReader read = [data](uint64_t offset, uint8_t header[4]) {
        if (offset + 4 > data.size()) {
            return false;
        }
        std::memcpy(header, data.data() + offset, 4);
        return true;
    };
    return walkBlocks(read, data.size());
}

std::string blockHeader(uint8_t type, bool last, uint32_t length) {
    std::string out(1, static_cast<char>((last ? 0x80 : 0) | (type & 0x7F)));
    appendBigEndian(out, length, 3);
    return out;
}

std::optional<FlacPicture> parsePictureBlock(std::string_view block) {
    size_t pos = 0;
    FlacPicture picture;
    const std::string_view type = field(block, pos, 4);
    picture.type = type.size() == 4 ? static_cast<uint8_t>(type[3]) : 0;
    picture.mime = std::string(field(block, pos, number(block, pos)));
    field(block, pos, number(block, pos));  // description
    field(block, pos, 16);                  // width, height, depth, colours
    uint32_t len = number(block, pos);
    // A length with the top bit set becomes 0, which leaves the data empty and rejects the
    // picture.
    len = (len & 0x80000000u) != 0 ? 0 : len;
    picture.data = field(block, pos, len);
    if (pos > block.size() || picture.data.empty()) {
        return std::nullopt;
    }
    // picture.data points into `block`, which must outlive it.
    return picture;
}

std::string composePictureBlock(uint8_t type, std::string_view mime, std::string_view image,
                                const PictureFacts& facts) {
    std::string out;
    appendBigEndian(out, type);
    appendBigEndian(out, static_cast<uint32_t>(mime.size()));
    out += mime;
    appendBigEndian(out, 0);
    appendBigEndian(out, facts.width);
    appendBigEndian(out, facts.height);
    appendBigEndian(out, facts.depth);
    appendBigEndian(out, 0);
    appendBigEndian(out, static_cast<uint32_t>(image.size()));
    out += image;
    return out;
}

}  // namespace pk::flac
