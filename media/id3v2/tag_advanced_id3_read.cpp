// Reading an ID3v2 tag into the rich tag model.
#include <span>

#include "media/id3v2/id3v2_frames.h"
#include "media/id3v2/id3v2_mapping.h"
#include "media/id3v2/id3v2_messages.h"
#include "media/id3v2/id3v2_tagfile.h"
#include "media/id3v2/tag_advanced_id3_unit.h"
#include "platform/encodings.h"

namespace pk {

namespace {

using namespace id3v2;

// Keeps a frame the model has no field for, with its raw bytes, so addRawFrames can write it back
// unchanged on save. The debug offset adds the header size because frame offsets count from the
// start of the body.
RAdvancedRawTag rawTag(const Frame& frame, const std::string& text) {
    RAdvancedRawTag raw;
    raw.frametype = tt_id3v2;
    raw.framename = latin1ToUtf8(frame.id);
    raw.frameflags = {frame.flags[0], frame.flags[1]};
    raw.frameiscompressedorencryped = frame.compressed;
    raw.framewertraw.assign(frame.content.begin(), frame.content.end());
    raw.framewertString = text;
    raw.DebugFrameOffset = static_cast<int32_t>(frame.headerOffset + kHeaderSize);
    raw.DebugFrameLen = static_cast<int32_t>(frame.size);
    return raw;
}

void takeFrame(const Frame& frame, const TagHeader& header, bool readbinaryobjects,
               TAdvancedDatahandler& data) {
    const size_t skip = skipCount(frame);
    if (!frameTaken(frame, skip, readbinaryobjects)) {
        return;
    }
    const std::string text = isBinaryFrame(frame.id) ? std::string() : frameText(frame, skip);
    // Unmapped frames are kept only for versions above 2 with 4-character ids, the form the
    // ID3v2.3 writer lays out. Version 2.2 frames that mapFrame does not take are dropped.
    if (mapFrame(frame, text, data) || header.version <= 2 || frame.id.size() != 4) {
        return;
    }
    data.fMoreTags.push_back(rawTag(frame, text));
}

}  // namespace

bool TAdvancedID3::load(const std::string& fileName, RTagtyp tagtyp_, bool readbinaryobjects) {
    return loadfromfile_id3v2(fileName, tagtyp_, readbinaryobjects);
}

bool TAdvancedID3::loadfromfile_id3v2(const std::string& fileName, RTagtyp tagtyp_,
                                      bool readbinaryobjects) {
    // The result fields are reset first, so a failed or tagless read leaves no version, size or
    // error from an earlier file.
    TAdvancedDatahandler& data = fDataHandler;
    data.error.clear();
    data.tagTyp = tagtyp_;
    data.tagVers = 0;
    data.tagSize = 0;
    data.tagPresent = false;
    TagOnDisk tag;
    std::string problem;
    if (!readTagStart(fileName, tag, problem)) {
        data.error = problem + std::string(id3msg::kSuffixLoad);
        return false;
    }
    if (!tag.present) {
        return true;
    }
    data.tagPresent = true;
    data.tagVers = tag.header.version;
    if (tag.header.size <= static_cast<int64_t>(kHeaderSize)) {
        data.error = std::string(id3msg::kHeaderTooShort) + std::string(id3msg::kSuffixLoad);
        return false;
    }
    // An oversized tag is read only up to kMaxTagSize. The error is set, but loading goes on and
    // returns true, so frames in the part that was read are still taken.
    if (tag.header.size > kMaxTagSize) {
        data.error = id3msg::kHeaderTooLong;
    }
    const int64_t want = std::min(tag.header.size, kMaxTagSize);
    data.tagSize = static_cast<int32_t>(want);
    int64_t got = 0;
    const int64_t bodyLength = want - static_cast<int64_t>(kHeaderSize);
    if (!readTagBody(tag, bodyLength, data.bufRW.first(static_cast<size_t>(bodyLength)), got,
                     problem)) {
        data.error = problem + std::string(id3msg::kSuffixLoad);
        return false;
    }
    // fMoreTags is cleared only after the body has been read, so a failed read keeps the earlier
    // raw frames.
    data.fMoreTags.clear();
    const std::string_view body(reinterpret_cast<const char*>(data.bufRW.cdata()),
                                static_cast<size_t>(got));
    // walk.complete is not checked here. Only the frames the walk produced over the bytes actually
    // read are taken.
    FrameWalk walk = walkFrames(body, tag.header);
    for (const Frame& frame : walk.frames) {
        takeFrame(frame, tag.header, readbinaryobjects, data);
    }
    return true;
}

}  // namespace pk
