// Reading Vorbis comments from Ogg Vorbis and FLAC files, and FLAC pictures.
#include <algorithm>
#include <istream>

#include "media/tag_formats.h"
#include "media/tag_toolbox_unit.h"
#include "media/vorbis/flac_blocks.h"
#include "media/vorbis/flac_file.h"
#include "media/vorbis/ogg_pages.h"
#include "media/vorbis/tag_advanced_vorbis_unit.h"
#include "media/vorbis/vorbis_comments.h"
#include "media/vorbis/vorbis_mapping.h"
#include "media/vorbis/vorbis_messages.h"
#include "platform/encodings.h"

namespace pk {

namespace {

// Files of 512 bytes or fewer are rejected before any parsing.
constexpr int64_t kMinFileSize = 512;
// The start of a FLAC file read for its metadata.
constexpr int64_t kFlacReadSize = 5241857;

// Vorbis header packets begin with their type byte, 1 for identification and 3 for comments, then
// "vorbis", seven bytes in all.
constexpr std::string_view kVorbisIdent("\x01vorbis", 7);
constexpr std::string_view kVorbisComment("\x03vorbis", 7);

// Offset 0 is rejected, so it doubles as "no block found". offset <= size is tested first so size
// - offset cannot go negative: with size 100, offset 96 and length 4 fit, length 5 does not.
bool fits(int64_t offset, int64_t length, int64_t size) {
    return offset > 0 && length > 0 && offset <= size && length <= size - offset;
}

}  // namespace

bool TAdvancedVORBIS::load(const std::string& fileName, RTagtyp tagtyp_, bool) {
    return loadfromfile_vorbis(fileName, tagtyp_);
}

// Tag type, version, size, presence and error are reset first, so a failed load leaves no values
// from an earlier file; each failure goes through `fail`, which appends the load suffix to the
// message.
bool TAdvancedVORBIS::loadfromfile_vorbis(const std::string& fileName, RTagtyp tagtyp_) {
    TAdvancedDatahandler& data = fDataHandler;
    data.error.clear();
    data.tagTyp = tagtyp_;
    data.tagVers = 0;
    data.tagSize = 0;
    data.tagPresent = false;
    const auto fail = [&data](const std::string& message) {
        data.error = message + std::string(vorbismsg::kSuffixLoad);
        return false;
    };
    TFileStream file;
    if (!file.openRead(fileName)) {
        return fail(file.error());
    }
    const int64_t size = file.size();
    if (size <= kMinFileSize) {
        return fail(fileName + std::string(vorbismsg::kTooSmall) +
                    std::string(vorbismsg::kMinSize));
    }
    // Anything other than tt_flac is read as Ogg, and that result is returned as it is, without
    // the fail wrapper.
    if (tagtyp_ != tt_flac) {
        return loadogg(file);
    }
    // FLAC metadata is read only within the first kFlacReadSize bytes, or the whole file when it
    // is smaller.
    if (!loadflac(file, std::min(size, kFlacReadSize))) {
        return fail(file.error());
    }
    return true;
}

bool TAdvancedVORBIS::loadogg(TFileStream& file) {
    TAdvancedDatahandler& data = fDataHandler;
    TFileStreamBuf buffer(file);
    std::istream in(&buffer);
    // Only the identification and comment packets are needed; capping packets at the work buffer's
    // size keeps the copy below within bufRW.
    const vorbis::OggPackets ogg = vorbis::readOggPackets(in, 2, data.bufRW.size());
    // A stream that is not Ogg Vorbis counts as a file without tag, not as a failure, and
    // ogg.problem is not reported. starts_with also ensures the packet holds at least seven bytes,
    // so the length subtraction below cannot wrap.
    if (ogg.packets.size() < 2 || !ogg.packets[0].starts_with(kVorbisIdent) ||
        !ogg.packets[1].starts_with(kVorbisComment)) {
        return true;
    }
    data.tagPresent = true;
    const std::string& packet = ogg.packets[1];
    std::copy(packet.begin(), packet.end(), data.bufRW.first(packet.size()).begin());
    takecomments(static_cast<int64_t>(kVorbisComment.size()),
                 static_cast<int64_t>(packet.size() - kVorbisComment.size()));
    return true;
}

// Reads only the blocks it needs, each to its own file offset in the work buffer, as far as
// the read limit reaches.
bool TAdvancedVORBIS::loadflac(TFileStream& file, int64_t limit) {
    TAdvancedDatahandler& data = fDataHandler;
    if (!vorbis::hasFlacMarker(file)) {
        return true;
    }
    const auto end = static_cast<uint64_t>(limit);
    const vorbis::BlockList list = vorbis::walkBlocks(vorbis::fileHeaderReader(file, end), end);
    int64_t commentOffset = 0;
    int64_t commentLength = 0;
    RFlacCoverFrames pictures;
    for (const vorbis::BlockRef& block : list.blocks) {
        // Adding 4 steps past the block header to the block's data. That data is read to the same
        // offset in bufRW as in the file, so the offsets kept here index the buffer directly.
        const auto offset = static_cast<int32_t>(block.offset + 4);
        if (block.type == vorbis::kBlockComment) {
            // When several comment blocks occur, the last one is used.
            commentOffset = offset;
            commentLength = block.length;
        } else if (block.type == vorbis::kBlockPicture) {
            pictures.push_back({offset, static_cast<int32_t>(block.length)});
        }
        const bool wanted =
            block.type == vorbis::kBlockComment || block.type == vorbis::kBlockPicture;
        if (wanted && !readblockdata(file, offset, block.length, limit)) {
            return false;
        }
    }
    // A tag counts as present when any comment or picture block was listed, even one lying past
    // the read limit and therefore not read.
    data.tagPresent = commentOffset > 0 || !pictures.empty();
    if (fits(commentOffset, commentLength, limit)) {
        takecomments(commentOffset, commentLength);
    }
    takepictures(pictures, limit);
    return true;
}

bool TAdvancedVORBIS::readblockdata(TFileStream& file, int64_t offset, int64_t length,
                                    int64_t limit) {
    // A block outside the read limit is skipped without error; the later fits checks skip it again
    // when parsing.
    if (!fits(offset, length, limit)) {
        return true;
    }
    return file.seek(offset) && file.readExact(fDataHandler.bufRW.subspan(
                                    static_cast<size_t>(offset), static_cast<size_t>(length)));
}

void TAdvancedVORBIS::takecomments(int64_t offset, int64_t length) {
    TAdvancedDatahandler& data = fDataHandler;
    const std::string_view block(reinterpret_cast<const char*>(data.bufRW.cdata()) + offset,
                                 static_cast<size_t>(length));
    const vorbis::CommentBlock comments = vorbis::parseCommentBlock(block);
    for (const vorbis::Comment& comment : comments.comments) {
        // Comments the mapping does not take are kept raw in fMoreTags.
        if (!vorbis::mapComment(comment, data.Tags)) {
            data.fMoreTags.push_back(vorbis::rawComment(comment));
        }
    }
    // tagSize adds up the parsed block sizes, clamped at INT32_MAX.
    data.tagSize = static_cast<int32_t>(std::min<int64_t>(data.tagSize + comments.size, INT32_MAX));
}

void TAdvancedVORBIS::takepictures(const RFlacCoverFrames& frames, int64_t length) {
    TAdvancedDatahandler& data = fDataHandler;
    for (const RFlacCoverFrame& frame : frames) {
        // Here `length` is the read limit, so pictures past it or at offset 0 are left out; an
        // unparsable picture block is skipped as well.
        if (!fits(frame.offset, frame.len, length)) {
            continue;
        }
        const std::string_view block(
            reinterpret_cast<const char*>(data.bufRW.cdata()) + frame.offset,
            static_cast<size_t>(frame.len));
        const auto picture = vorbis::parsePictureBlock(block);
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

std::unique_ptr<TAdvancedTagFormat> createTagVorbis(TAdvancedDatahandler& dataHandler) {
    return std::make_unique<TAdvancedVORBIS>(dataHandler);
}

}  // namespace pk
