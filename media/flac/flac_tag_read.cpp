// Reading the Vorbis comments and the pictures of a FLAC file.
#include <algorithm>
#include <string_view>
#include <vector>

#include "media/flac/flac_blocks.h"
#include "media/flac/flac_file.h"
#include "media/flac/flac_tag.h"
#include "media/tag_toolbox_unit.h"
#include "media/vorbis/vorbis_mapping.h"
#include "platform/encodings.h"

namespace pk::flac {

namespace {

// Where a PICTURE block's data stand in the work buffer.
struct RFlacCoverFrame {
    int32_t offset = 0;
    int32_t len = 0;
};
using RFlacCoverFrames = std::vector<RFlacCoverFrame>;

bool fits(int64_t offset, int64_t length, int64_t size) {
    // A zero offset means no block, so it never fits; the last test uses a difference so it cannot
    // overflow.
    return offset > 0 && length > 0 && offset <= size && length <= size - offset;
}

std::string_view bufferView(const TAdvancedDatahandler& data, int64_t offset, int64_t length) {
    return {reinterpret_cast<const char*>(data.bufRW.cdata()) + offset,
            static_cast<size_t>(length)};
}

bool readBlockData(TAdvancedDatahandler& data, TFileStream& file, int64_t offset, int64_t length,
                   int64_t limit) {
    // A block that does not lie wholly below the limit is skipped without failing the load.
    if (!fits(offset, length, limit)) {
        return true;
    }
    // Block data land at their own file offset in the work buffer, so walk offsets address the
    // buffer directly.
    return file.seek(offset) && file.readExact(data.bufRW.subspan(static_cast<size_t>(offset),
                                                                  static_cast<size_t>(length)));
}

void takePictures(TAdvancedDatahandler& data, const RFlacCoverFrames& frames, int64_t length) {
    for (const RFlacCoverFrame& frame : frames) {
        if (!fits(frame.offset, frame.len, length)) {
            continue;
        }
        const auto picture = parsePictureBlock(bufferView(data, frame.offset, frame.len));
        if (!picture) {
            continue;
        }
        RCover cover;
        cover.CoverType = picture->type;
        cover.CoverTypeText = picturetypetext(picture->type);
        cover.CoverStream.assign(picture->data.begin(), picture->data.end());
        cover.CoverMime = latin1ToUtf8(picture->mime);
        data.fCovers.push_back(std::move(cover));
    }
}

}  // namespace

// Reads only the blocks it needs, as far as the read limit reaches.
bool readTag(TAdvancedDatahandler& data, TFileStream& file, int64_t fileSize) {
    if (!hasFlacMarker(file)) {
        return true;
    }
    const int64_t limit = std::min(fileSize, kTagReadSize);
    const auto end = static_cast<uint64_t>(limit);
    // Completeness and the problem text go unused; the fits checks drop blocks beyond the limit.
    const BlockList list = walkBlocks(fileHeaderReader(file, end), end);
    int64_t commentOffset = 0;
    int64_t commentLength = 0;
    RFlacCoverFrames pictures;
    for (const BlockRef& block : list.blocks) {
        // The walk stays below kTagReadSize and block lengths are 24-bit, so int32 holds them.
        const auto offset = static_cast<int32_t>(block.offset + 4);
        if (block.type == kBlockComment) {
            // A later comment block replaces an earlier one, though both are read.
            commentOffset = offset;
            commentLength = block.length;
        } else if (block.type == kBlockPicture) {
            pictures.push_back({offset, static_cast<int32_t>(block.length)});
        }
        const bool wanted = block.type == kBlockComment || block.type == kBlockPicture;
        if (wanted && !readBlockData(data, file, offset, block.length, limit)) {
            return false;
        }
    }
    // Counts blocks found, including those skipped for reaching past the limit.
    data.tagPresent = commentOffset > 0 || !pictures.empty();
    if (fits(commentOffset, commentLength, limit)) {
        vorbis::takeComments(data, bufferView(data, commentOffset, commentLength));
    }
    // Frames beyond the limit and blocks parsePictureBlock rejects add no cover.
    takePictures(data, pictures, limit);
    return true;
}

}  // namespace pk::flac
