// Rewriting the metadata of a FLAC file: other blocks kept in order, then the comment block,
// the picture blocks and 256 bytes of padding; the audio data copied unchanged.
#include <span>

#include "media/flac/flac_blocks.h"
#include "media/flac/flac_file.h"
#include "media/flac/flac_messages.h"
#include "media/flac/flac_tag.h"
#include "media/id3v2/tagwrite_helpers.h"
#include "media/saferewrite.h"
#include "media/vorbis/vorbis_comments.h"
#include "media/vorbis/vorbis_mapping.h"
#include "media/vorbis/vorbis_messages.h"

namespace pk::flac {

namespace {

// Files of this size or less are refused before any block is walked, so a file of exactly 512
// bytes fails too.
constexpr int64_t kMinFileSize = 512;
constexpr uint32_t kPaddingLength = 256;

// Views the string's bytes without copying them, in the form the rewrite's write takes.
std::span<const uint8_t> bytesOf(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Reads a block's payload into the front of buffer and points out at it. The payload starts 4
// bytes after block.offset, past the block header. Returns false when the payload is larger than
// the buffer or the seek or read fails. out stays valid only until buffer is reused.
bool readBlock(TFileStream& file, const BlockRef& block, std::span<uint8_t> buffer,
               std::string_view& out) {
    if (block.length > buffer.size() || !file.seek(static_cast<int64_t>(block.offset + 4)) ||
        !file.readExact(std::span<uint8_t>(buffer.data(), block.length))) {
        return false;
    }
    out = std::string_view(reinterpret_cast<const char*>(buffer.data()), block.length);
    return true;
}

// The comment and picture blocks are replaced by the model, so a load must have read each of
// them completely; anything it could not read would be lost.
bool blockReadable(TFileStream& file, const BlockRef& block, std::span<uint8_t> buffer) {
    std::string_view data;
    if (block.type == kBlockComment) {
        return readBlock(file, block, buffer, data) && vorbis::parseCommentBlock(data).complete;
    }
    if (block.type == kBlockPicture) {
        // A picture must also end within the first kTagReadSize bytes of the file; one that
        // reaches past that limit counts as unreadable even if its bytes would parse.
        return static_cast<int64_t>(block.offset + 4 + block.length) <= kTagReadSize &&
               readBlock(file, block, buffer, data) && parsePictureBlock(data).has_value();
    }
    return true;
}

bool metadataReadable(TFileStream& file, const BlockList& list, std::span<uint8_t> buffer,
                      std::string& problem) {
    // An incomplete walk fails from the start and keeps the walk's own reason. Otherwise only the
    // first failing block sets the reason, since no block is checked once readable is false.
    bool readable = list.complete;
    std::string where = list.problem;
    for (const BlockRef& block : list.blocks) {
        if (readable && !blockReadable(file, block, buffer)) {
            readable = false;
            where = "block of type " + std::to_string(block.type) + " at offset " +
                    std::to_string(block.offset);
        }
    }
    if (!readable) {
        // Gives, for example, kBlocksUnreadable followed by " (block of type 6 at offset 8000)".
        problem = std::string(flacmsg::kBlocksUnreadable) + " (" + where + ")";
    }
    return readable;
}

// Blocks of these types are left out of the copy, because the writer emits new comment, picture
// and padding blocks after the copied ones.
bool isReplaced(uint8_t type) {
    return type == kBlockPadding || type == kBlockComment || type == kBlockPicture;
}

// Writes the new file through rw_ in a fixed order: copyBlocks, writeComments, writePictures,
// writePadding, copyAudio. copyBlocks writes the marker, so it must run first. Only the padding
// carries the last-block flag, so it must be the final metadata block.
class FlacWriter {
  public:
    FlacWriter(TSafeRewrite& rewrite, TFileStream& source, TAdvancedDatahandler& data,
               const PcbTagUserProcess& progress)
        : rw_(rewrite), source_(source), data_(data), progress_(progress) {}

    bool copyBlocks(const BlockList& list) {
        reportstep(progress_, flacmsg::kStepCopyMeta);
        if (!rw_.write(bytesOf(kFlacMarker))) {
            return false;
        }
        for (const BlockRef& block : list.blocks) {
            if (isReplaced(block.type)) {
                continue;
            }
            // Copied blocks are never flagged last, because the padding follows them; an empty
            // block gets only its header, with no copy call.
            if (!rw_.write(bytesOf(blockHeader(block.type, false, block.length))) ||
                (block.length > 0 && !copy(static_cast<int64_t>(block.offset + 4), block.length,
                                           flacmsg::kStepCopyMeta))) {
                return false;
            }
        }
        return true;
    }

    bool writeComments() {
        reportstep(progress_, flacmsg::kStepTagFrame);
        const std::string block =
            vorbis::composeCommentBlock(vorbis::commentEntries(data_.Tags, data_.fMoreTags));
        return writeBlock(kBlockComment, false, block);
    }

    bool writePictures() {
        reportstep(progress_, flacmsg::kStepCoverFrame);
        // The index i, not a count of written blocks, identifies the cover for
        // GetNewCoverInstance, so skipped empty covers do not shift it.
        for (size_t i = 0; i < data_.fCovers.size(); ++i) {
            const RCover& cover = data_.fCovers[i];
            if (cover.CoverStream.empty()) {
                continue;
            }
            // Without a graphic instance the width, height and depth stay at PictureFacts'
            // defaults.
            PictureFacts facts;
            if (const auto graphic = data_.GetNewCoverInstance(static_cast<int32_t>(i))) {
                facts = {static_cast<uint32_t>(graphic->width()),
                         static_cast<uint32_t>(graphic->height()),
                         static_cast<uint32_t>(graphic->colorDepth())};
            }
            const TBytes mime = encodetext(cover.CoverMime, kCpAnsi, false);
            const std::string block = composePictureBlock(
                cover.CoverType, {reinterpret_cast<const char*>(mime.data()), mime.size()},
                {reinterpret_cast<const char*>(cover.CoverStream.data()), cover.CoverStream.size()},
                facts);
            if (!writeBlock(kBlockPicture, false, block)) {
                return false;
            }
        }
        return true;
    }

    bool writePadding() {
        return writeBlock(kBlockPadding, true, std::string(kPaddingLength, '\0'));
    }

    bool copyAudio(uint64_t start) {
        reportstep(progress_, flacmsg::kStepCopyAudio);
        // Starts at the audio offset found by the block walk, so everything from there on is
        // copied unchanged.
        return copy(static_cast<int64_t>(start), 0, flacmsg::kStepCopyAudio);
    }

    // error_ is set only by writeBlock's size check; every other failure reports the rewrite's own
    // error.
    const std::string& error() const { return error_.empty() ? rw_.error() : error_; }

  private:
    bool writeBlock(uint8_t type, bool last, const std::string& block) {
        // Refused before its header is written, so an oversized block adds nothing to the output.
        if (block.size() > kMaxBlockLength) {
            error_ = std::string(flacmsg::kBlockTooLarge) + std::to_string(block.size());
            return false;
        }
        return rw_.write(bytesOf(blockHeader(type, last, static_cast<uint32_t>(block.size())))) &&
               rw_.write(bytesOf(block));
    }

    bool copy(int64_t offset, int64_t length, std::string_view step) {
        return rw_.copyFrom(source_, offset, length, data_.bufRW, progress_, std::string(step));
    }

    TSafeRewrite& rw_;
    TFileStream& source_;
    TAdvancedDatahandler& data_;
    const PcbTagUserProcess& progress_;
    std::string error_;
};

}  // namespace

bool writeTag(TAdvancedDatahandler& data, const std::string& fileName,
              const PcbTagUserProcess& userprocesspointer) {
    data.error.clear();
    // Every failure goes through fail, which stores the prefixed message in data.error and returns
    // false for the caller to return.
    const auto fail = [&data](const std::string& message) {
        data.error = std::string(flacmsg::kPrefixSave) + message;
        return false;
    };
    trimtextfields(data.Tags);
    reportstep(userprocesspointer, flacmsg::kStepPreset);
    std::fill(data.bufRW.begin(), data.bufRW.end(), uint8_t{0});
    TFileStream source;
    if (!source.openRead(fileName)) {
        return fail(source.error());
    }
    const int64_t size = source.size();
    if (size <= kMinFileSize) {
        return fail(fileName + std::string(vorbismsg::kTooSmall) +
                    std::string(vorbismsg::kMinSize));
    }
    if (!hasFlacMarker(source)) {
        return fail(std::string(flacmsg::kNotFlac));
    }
    const BlockList list = walkBlocks(fileHeaderReader(source, static_cast<uint64_t>(size)),
                                      static_cast<uint64_t>(size));
    std::string problem;
    // All checks, including this readability test, run before rewrite.begin(). A file whose
    // comment or picture blocks could not be fully read is therefore never rewritten.
    if (!metadataReadable(source, list, data.bufRW, problem)) {
        return fail(problem);
    }
    TSafeRewrite rewrite(fileName);
    if (!rewrite.begin()) {
        return fail(rewrite.error());
    }
    FlacWriter writer(rewrite, source, data, userprocesspointer);
    // Stops at the first failed step; writer.error() then gives that step's reason.
    if (!writer.copyBlocks(list) || !writer.writeComments() || !writer.writePictures() ||
        !writer.writePadding() || !writer.copyAudio(list.audioStart)) {
        return fail(writer.error());
    }
    // Reading ends with the audio copy, so the source is closed before the commit step.
    source.close();
    reportstep(userprocesspointer, flacmsg::kStepMoveFile);
    // A failed commit becomes a prefixed error through fail; a successful one returns true
    // directly.
    return rewrite.commit() || fail(std::string(flacmsg::kMoveFailed) + ": " + rewrite.error());
}

}  // namespace pk::flac
