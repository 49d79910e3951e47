#pragma once
// The metadata block list of a FLAC stream ("fLaC", then blocks with a one-byte header and a
// 24-bit length) and the PICTURE block.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pk::flac {

inline constexpr std::string_view kFlacMarker = "fLaC";
inline constexpr uint8_t kBlockPadding = 1;
inline constexpr uint8_t kBlockComment = 4;
inline constexpr uint8_t kBlockPicture = 6;
inline constexpr uint8_t kBlockInvalid = 127;
inline constexpr uint32_t kMaxBlockLength = 0xFFFFFF;

struct BlockRef {
    uint8_t type = 0;
    bool last = false;
    uint64_t offset = 0;  // of the block header
    uint32_t length = 0;  // of the data after the header
};

struct BlockList {
    std::vector<BlockRef> blocks;  // the last one may reach beyond the data when !complete
    uint64_t audioStart = 0;       // after the last block, or where a frame header stood
    // False when a block reaches beyond the data or the data end before the last block.
    bool complete = false;
    std::string problem;
};

// Reads the 4 bytes at an offset; false when fewer are there.
using HeaderReader = std::function<bool(uint64_t offset, uint8_t header[4])>;

// Walks the blocks from offset 4 in data of `dataSize` bytes.
BlockList walkBlocks(const HeaderReader& read, uint64_t dataSize);
BlockList walkBlocks(std::string_view data);

std::string blockHeader(uint8_t type, bool last, uint32_t length);

struct FlacPicture {
    uint8_t type = 0;
    std::string mime;  // single-byte characters as stored
    std::string_view data;
};

// The picture of a PICTURE block's data; none when it holds no picture data in its bounds.
std::optional<FlacPicture> parsePictureBlock(std::string_view block);

struct PictureFacts {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = 0;
};

// PICTURE block data (without the block header) for an encoded image; `facts` from the image.
std::string composePictureBlock(uint8_t type, std::string_view mime, std::string_view image,
                                const PictureFacts& facts);

}  // namespace pk::flac
