/*
 * Reads the RIFF INFO list of a WAV file into the tag fields. findListChunk walks the chunk
 * headers from offset 12 to the first LIST chunk, and loadfromfile_wav reads that chunk's body
 * into the work buffer. readInfo then maps each INFO sub-chunk to a field by its four-character id
 * and decodes its text.
 */
#include "media/riff/tag_wav.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "media/riff/riff_bytes.h"
#include "media/riff/riff_load.h"
#include "media/streamread.h"
#include "media/tag_formats.h"
#include "platform/textdecode.h"
#include "platform/textrules.h"

namespace pk {

namespace {

constexpr int64_t kMinFileSize = 512;
constexpr int64_t kChunkHeader = 8;

// Ids must match exactly, case included. An unlisted id yields nullptr, and its sub-chunk is
// skipped.
std::string* infoField(RAdvancedTags& tags, std::string_view id) {
    struct Entry {
        std::string_view id;
        std::string RAdvancedTags::*field;
    };
    static constexpr std::array<Entry, 12> kFields = {{
        {"ITRK", &RAdvancedTags::Track},
        {"INAM", &RAdvancedTags::Title},
        {"IART", &RAdvancedTags::Artist},
        {"IALB", &RAdvancedTags::Album},
        {"IYER", &RAdvancedTags::Year},
        {"IGNR", &RAdvancedTags::genre},
        {"ICMT", &RAdvancedTags::comment},
        {"ICOM", &RAdvancedTags::composer},
        {"IURL", &RAdvancedTags::url},
        {"BCPR", &RAdvancedTags::copyright},
        {"ISFT", &RAdvancedTags::encoder},
        {"IPBM", &RAdvancedTags::bpm},
    }};
    for (const Entry& e : kFields) {
        if (e.id == id)
            return &(tags.*e.field);
    }
    return nullptr;
}

// INFO strings are meant to be UTF-8; many writers used the ANSI code page instead.
std::string infoText(const uint8_t* bytes, size_t count) {
    std::string_view raw(reinterpret_cast<const char*>(bytes), count);
    while (!raw.empty() && raw.back() == '\0')
        raw.remove_suffix(1);
    return decodeUnmarked(raw);
}

}  // namespace

bool TAdvancedWav::findListChunk(TFileStream& file, int64_t fileSize, int64_t& offset,
                                 uint32_t& length) {
    // A chunk header plus one more byte, used when a pad byte shifts the next header by one.
    std::array<uint8_t, kChunkHeader + 1> h{};
    if (readAt(file, 12, h) < 0)
        return false;
    for (int64_t pos = 12;;) {
        const uint32_t len = riffLength(&h[4]);
        // A zero-length chunk ends the search with false, which the loader treats as a failure.
        if (len < 1)
            return false;
        // Matched case-insensitively after trimming.
        if (lowerAscii(trim(riffId(h.data()))) == "list") {
            offset = pos;
            length = len;
            return true;
        }
        const int64_t end = pos + kChunkHeader + len;
        h.fill(0);
        const int64_t got = readAt(file, end, h);
        if (got < 0)
            return false;
        pos = end - len + riffPaddedStep(len, h.data(), static_cast<size_t>(got));
        // Reaching the end without a LIST returns true with offset unchanged, which the caller
        // reads as no tags.
        if (pos >= fileSize - kChunkHeader)
            return true;
        if (pos != end)
            std::copy(h.begin() + 1, h.end(), h.begin());
    }
}

// Walks the INFO sub-chunks held in the work buffer; a length past the data ends the walk.
void TAdvancedWav::readInfo(size_t dataLength) {
    const uint8_t* data = fDataHandler.bufRW.cdata();
    fDataHandler.tagPresent = true;
    // Position 4 skips the INFO list type.
    size_t pos = 4;
    while (pos + 1 < dataLength && pos + kChunkHeader <= dataLength) {
        std::string id = riffId(data + pos);
        const uint32_t n = littleEndian32(data + pos + 4);
        // A sub-chunk longer than the remaining data ends the walk, which keeps every read within
        // the buffer.
        if (n > dataLength - pos - kChunkHeader)
            return;
        if (n > 0) {
            if (std::string* field = infoField(fDataHandler.Tags, id)) {
                *field = infoText(data + pos + kChunkHeader, n - 1);
            }
        }
        const size_t end = pos + kChunkHeader + n;
        // After an odd-length sub-chunk, the bytes that follow decide whether a pad byte is
        // skipped.
        pos = end - n + static_cast<size_t>(riffPaddedStep(n, data + end, dataLength - end));
    }
}

bool TAdvancedWav::loadfromfile_wav(const std::string& fileName, RTagtyp tagtyp_) {
    TAdvancedDatahandler& dh = fDataHandler;
    TFileStream file;
    if (!beginRiffLoad(dh, fileName, tagtyp_, file))
        return false;
    const int64_t fileSize = file.size();
    std::array<uint8_t, 100> head{};
    // Files under 512 bytes, or a short first read, fail.
    if (fileSize < kMinFileSize || readAt(file, 0, head) != 100)
        return false;
    if (std::memcmp(&head[0], "RIFF", 4) != 0 || std::memcmp(&head[8], "WAVE", 4) != 0) {
        return true;
    }
    int64_t listOffset = -1;
    uint32_t listLength = 0;
    if (!findListChunk(file, fileSize, listOffset, listLength))
        return false;
    // No LIST, or one holding only its form type, succeeds with no tags.
    if (listOffset < 0 || listLength <= 4)
        return true;
    const int64_t got = readIntoBuffer(dh, file, listOffset + kChunkHeader, listLength);
    if (got < 0)
        return false;
    // Only an INFO list is parsed; any other list type succeeds with no tags.
    if (got >= 4 && std::memcmp(dh.bufRW.cdata(), "INFO", 4) == 0) {
        readInfo(static_cast<size_t>(got));
    }
    return true;
}

std::unique_ptr<TAdvancedTagFormat> createTagWav(TAdvancedDatahandler& dataHandler) {
    return std::make_unique<TAdvancedWav>(dataHandler);
}

}  // namespace pk
