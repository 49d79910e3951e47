/*
 * Reads text meta events from the first track of a Standard MIDI File into the tag fields.
 * loadfromfile_midi reads up to the first 10240 bytes into the work buffer. readChunks skips
 * chunks by their big-endian lengths until the first MTrk, and readTrackEvents takes the meta
 * events at the start of that track.
 */
#include "media/riff/tag_midi.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "media/riff/riff_bytes.h"
#include "media/riff/riff_load.h"
#include "media/riff/riff_messages.h"
#include "media/streamread.h"
#include "media/tag_formats.h"
#include "platform/encodings.h"

namespace pk {

namespace {

constexpr int64_t kMinFileSize = 513;
constexpr size_t kReadSize = 10240;
constexpr size_t kChunkHeader = 8;
constexpr uint8_t kMetaEvent = 0xFF;
constexpr uint8_t kLastTextType = 10;

std::string* metaField(RAdvancedTags& tags, uint8_t type) {
    switch (type) {
        case 1:
            return &tags.comment;
        case 2:
            return &tags.copyright;
        case 3:
            return &tags.Title;
        case 8:
            return &tags.Title;
        case 9:
            return &tags.Artist;
        case 10:
            return &tags.copyright;
        default:
            return nullptr;
    }
}

}  // namespace

// Meta events at delta time 0 from `pos`; anything else ends the reading, as does the end of
// the track or of the bytes read.
void TAdvancedMIDI::readTrackEvents(size_t pos, size_t end) {
    const uint8_t* data = fDataHandler.bufRW.cdata();
    // Each event must begin with delta time 0 and the 0xFF meta marker. The length is read as a
    // single byte, so a text holds at most 255 bytes.
    while (pos + 4 <= end && data[pos] == 0 && data[pos + 1] == kMetaEvent) {
        const uint8_t type = data[pos + 2];
        const size_t n = data[pos + 3];
        const size_t text = pos + 4;
        if (n > end - text)
            return;
        // Types 0 to 10 mark a tag as present even when they have no mapped field.
        if (type <= kLastTextType) {
            fDataHandler.tagPresent = true;
            if (std::string* field = metaField(fDataHandler.Tags, type)) {
                *field =
                    latin1ToUtf8(std::string_view(reinterpret_cast<const char*>(data + text), n));
            }
        }
        pos = text + n;
    }
}

void TAdvancedMIDI::readChunks(size_t bufferLength) {
    const uint8_t* data = fDataHandler.bufRW.cdata();
    size_t pos = 0;
    while (pos + kChunkHeader <= bufferLength) {
        const uint32_t length = bigEndian32(data + pos + 4) & 0x7FFFFFFF;
        if (length == 0)
            return;
        const size_t start = pos + kChunkHeader;
        if (std::memcmp(data + pos, "MTrk", 4) == 0) {
            // The track end is clipped to the bytes read, so a track longer than the buffer is
            // read only as far as the buffer reaches.
            readTrackEvents(start, std::min<size_t>(bufferLength, start + length));
            return;  // later tracks are not examined
        }
        pos = start + length;
    }
}

bool TAdvancedMIDI::loadfromfile_midi(const std::string& fileName, RTagtyp tagtyp_) {
    TAdvancedDatahandler& dh = fDataHandler;
    TFileStream file;
    if (!beginRiffLoad(dh, fileName, tagtyp_, file))
        return false;
    const int64_t fileSize = file.size();
    // Files under 513 bytes fail with a message in dh.error.
    if (fileSize < kMinFileSize) {
        dh.error = fileName + std::string(riffmsg::kMidiTooSmall) +
                   std::string(riffmsg::kMidiMinSize) + std::string(riffmsg::kSuffixLoadMidi);
        return false;
    }
    const int64_t got =
        readIntoBuffer(dh, file, 0, std::min(kReadSize, static_cast<size_t>(fileSize)));
    if (got < 0)
        return false;
    // Success does not depend on any tag being found.
    readChunks(static_cast<size_t>(got));
    return true;
}

std::unique_ptr<TAdvancedTagFormat> createTagMIDI(TAdvancedDatahandler& dataHandler) {
    return std::make_unique<TAdvancedMIDI>(dataHandler);
}

}  // namespace pk
