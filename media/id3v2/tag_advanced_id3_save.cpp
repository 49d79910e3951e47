// Rewriting an MPEG file with a new ID3v2.3 tag (or without its tag) through a safe rewrite.
#include <algorithm>
#include <span>

#include "media/id3v2/id3v2_frames.h"
#include "media/id3v2/id3v2_messages.h"
#include "media/id3v2/id3v2_tagfile.h"
#include "media/id3v2/tag_advanced_id3_unit.h"
#include "media/id3v2/tagwrite_helpers.h"
#include "media/saferewrite.h"
#include "media/tag_formats.h"

namespace pk {

namespace {

using namespace id3v2;

// A new tag replaces the old one entirely, so the old one must have been readable to the end:
// frames behind a damaged spot would otherwise be lost without notice.
bool oldTagReplaceable(TagOnDisk& tag, int64_t extent, bool keintag, std::span<uint8_t> buffer,
                       std::string& problem) {
    // An extent beyond the end of the file is refused, even when the tag is only being removed.
    if (extent > tag.fileSize) {
        problem = id3msg::kOldTagBeyondFile;
        return false;
    }
    // Removing the tag drops its frames on purpose, so the body is not checked in that case.
    if (keintag) {
        return true;
    }
    if (tag.header.size > kMaxTagSize) {
        problem = id3msg::kOldTagUnreadable;
        return false;
    }
    int64_t got = 0;
    // readTagStart left the stream just after the header, so the body is read from there into the
    // caller's work buffer.
    if (!readTagBody(tag, tag.header.size - int64_t{kHeaderSize}, buffer, got, problem)) {
        return false;
    }
    const FrameWalk walk = walkFrames(
        std::string_view(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(got)),
        tag.header);
    if (!walk.complete) {
        problem = std::string(id3msg::kOldTagUnreadable) + " (" + walk.problem + ")";
    }
    return walk.complete;
}

}  // namespace

bool TAdvancedID3::save(const std::string& fileName, bool keintag, RTagtyp,
                        const PcbTagUserProcess& userprocesspointer, bool writeunicode) {
    return savetofile_id3v2(fileName, keintag, userprocesspointer, writeunicode);
}

bool TAdvancedID3::savetofile_id3v2(const std::string& fileName, bool keintag,
                                    const PcbTagUserProcess& userprocesspointer,
                                    bool writeunicode) {
    TAdvancedDatahandler& data = fDataHandler;
    data.error.clear();
    // fail prefixes the message and returns false, so every failing path leaves data.error set.
    const auto fail = [&data](const std::string& message) {
        data.error = std::string(id3msg::kPrefixSave) + message;
        return false;
    };
    reportstep(userprocesspointer, id3msg::kStepPreset);
    std::fill(data.bufRW.begin(), data.bufRW.end(), uint8_t{0});
    TagOnDisk tag;
    std::string problem;
    if (!readTagStart(fileName, tag, problem)) {
        return fail(problem);
    }
    // A tag no longer than its header counts as none, and oldLength stays 0.
    const bool hadTag = tag.present && tag.header.size > int64_t{kHeaderSize};
    const int64_t oldLength = hadTag ? tagExtent(tag.header) : 0;
    // All checks on the old tag run before the rewrite begins, so a refusal leaves the file
    // untouched. The work buffer used here is refilled later by createtagbuf.
    if (hadTag && !oldTagReplaceable(tag, oldLength, keintag, data.bufRW, problem)) {
        return fail(problem);
    }
    // There is no tag to remove, so the file is not rewritten at all.
    if (!hadTag && keintag) {
        return true;
    }
    TSafeRewrite rewrite(fileName);
    if (!rewrite.begin()) {
        return fail(rewrite.error());
    }
    if (!keintag) {
        reportstep(userprocesspointer, id3msg::kStepTagCreate);
        // A size of 0 (no frames) writes nothing, so the file ends up without a tag. When -1 is
        // returned, createtagbuf has already set the error that fail prefixes.
        const int64_t size = createtagbuf(writeunicode);
        if (size < 0) {
            return fail(data.error);
        }
        if (!rewrite.write(
                std::span<const uint8_t>(data.bufRW.data(), static_cast<size_t>(size)))) {
            return fail(rewrite.error());
        }
    }
    reportstep(userprocesspointer, id3msg::kStepCopyData);
    // oldLength, the old tag's extent, is passed to copyFrom together with the work buffer. The
    // new tag must be written before this step, because the copy reuses that same buffer.
    if (!rewrite.copyFrom(tag.file, oldLength, 0, data.bufRW, userprocesspointer,
                          std::string(id3msg::kStepCopyInf))) {
        return fail(std::string(id3msg::kCopyFailed) + std::string(id3msg::kCopySuffix) + ": " +
                    rewrite.error());
    }
    tag.file.close();
    reportstep(userprocesspointer, id3msg::kStepMoveFile);
    // commit returns true on success; otherwise fail records the rewrite's error.
    return rewrite.commit() || fail(rewrite.error());
}

std::unique_ptr<TAdvancedTagFormat> createTagID3(TAdvancedDatahandler& dataHandler) {
    return std::make_unique<TAdvancedID3>(dataHandler);
}

}  // namespace pk
