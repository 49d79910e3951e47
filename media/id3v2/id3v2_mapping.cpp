/*
 * Turns walked ID3v2 frames into the tag model. mapFrame skips compressed frames and dispatches on
 * the id. POSS, POPM, PRIV and APIC get their own parsers; other frames go through kTextFields,
 * plus TBPM. skipCount gives how many prefix bytes precede a frame's text, frameText decodes the
 * text after them, and frameTaken tells whether the frame's size and kind allow it. Genres are
 * simplified, and ratings convert to and from POPM bytes through kPopmBytes.
 */
#include "media/id3v2/id3v2_mapping.h"

#include <array>
#include <span>

#include "media/id3v2/id3v2_bytes.h"
#include "media/id3v2/id3v2_private.h"
#include "media/tag_toolbox_unit.h"
#include "media/textencoding_unit.h"
#include "platform/textrules.h"

namespace pk::id3v2 {

namespace {

constexpr uint32_t kMaxTextFrame = 104857600;

struct TextField {
    std::string_view id;
    std::string RAdvancedTags::*field;
};

// Holds both the four-letter ids of 2.3 and 2.4 and the three-letter ids of 2.2. Several ids share
// one field (WXXX, WOAR and WXX all set url), so the frame mapped last wins.
constexpr std::array<TextField, 25> kTextFields{{
    {"TIT2", &RAdvancedTags::Title},     {"TT2", &RAdvancedTags::Title},
    {"TPE1", &RAdvancedTags::Artist},    {"TP1", &RAdvancedTags::Artist},
    {"TALB", &RAdvancedTags::Album},     {"TAL", &RAdvancedTags::Album},
    {"TYER", &RAdvancedTags::Year},      {"TYE", &RAdvancedTags::Year},
    {"TCON", &RAdvancedTags::genre},     {"TCO", &RAdvancedTags::genre},
    {"TRCK", &RAdvancedTags::Track},     {"TRK", &RAdvancedTags::Track},
    {"TOPE", &RAdvancedTags::orgartist}, {"TOA", &RAdvancedTags::orgartist},
    {"TCOM", &RAdvancedTags::composer},  {"TCM", &RAdvancedTags::composer},
    {"WXXX", &RAdvancedTags::url},       {"WOAR", &RAdvancedTags::url},
    {"WXX", &RAdvancedTags::url},        {"COMM", &RAdvancedTags::comment},
    {"COM", &RAdvancedTags::comment},    {"TCOP", &RAdvancedTags::copyright},
    {"WCP", &RAdvancedTags::copyright},  {"TENC", &RAdvancedTags::encoder},
    {"TEN", &RAdvancedTags::encoder},
}};

constexpr std::array<std::string_view, 10> kBinaryFrames{"UFID", "MCDI", "SYTC", "APIC", "GEOB",
                                                         "AENC", "COMR", "ENCR", "GRID", "SIGN"};

// Indexed by ratings 1 to 5; entry 0 is never produced or matched as a rating.
constexpr std::array<uint8_t, 6> kPopmBytes{0, 1, 64, 128, 196, 255};

std::span<const uint8_t> bytesOf(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

bool isComment(std::string_view id) {
    return id == "COMM" || id == "COM";
}

bool mapSynchPos(const Frame& frame, TAdvancedDatahandler& data) {
    // The content must be exactly 5 bytes with a first byte of 2. The next four bytes are read
    // big-endian, with the top bit cleared so the value fits int32.
    if (frame.content.size() != 5 || frame.content[0] != 2) {
        return false;
    }
    data.Tags.v_synchpos =
        static_cast<int32_t>(readBigEndian(frame.content.substr(1)) & 0x7FFFFFFF);
    return true;
}

bool mapPopularimeter(const Frame& frame, TAdvancedDatahandler& data) {
    // The rating byte follows the zero that ends the first string, so at least one byte must come
    // after that zero.
    const size_t zero = frame.content.find('\0');
    if (frame.content.size() <= 1 || zero == std::string::npos ||
        zero + 1 >= frame.content.size()) {
        return false;
    }
    data.Tags.v_rating = popmToRating(static_cast<uint8_t>(frame.content[zero + 1]));
    return true;
}

// End of an APIC description from `pos`: one zero byte, or for UTF-16 two at an even distance.
size_t descriptionEnd(std::string_view content, size_t pos, uint8_t encoding) {
    const bool wide = encoding == 1 || encoding == 2;
    // Wide text is stepped in pairs from pos, so a zero pair that straddles two characters is not
    // taken as the end. Returns the offset just after the terminator.
    for (size_t i = pos; i < content.size(); i += wide ? 2 : 1) {
        if (content[i] == 0 && (!wide || (i + 1 < content.size() && content[i + 1] == 0))) {
            return i + (wide ? 2 : 1);
        }
    }
    return std::string::npos;
}

bool mapPicture(const Frame& frame, TAdvancedDatahandler& data) {
    const std::string_view content = frame.content;
    // Contents under 100 bytes are not taken as pictures.
    if (content.size() < 100) {
        return false;
    }
    // Layout: encoding byte, then the MIME type from offset 1 ending in a zero, then the picture
    // type byte, then the description from mimeEnd+2, then the image data.
    const size_t mimeEnd = content.find('\0', 1);
    if (mimeEnd == std::string_view::npos || mimeEnd + 1 >= content.size()) {
        return false;
    }
    const size_t dataStart = descriptionEnd(content, mimeEnd + 2, static_cast<uint8_t>(content[0]));
    if (dataStart == std::string::npos || dataStart >= content.size()) {
        return false;
    }
    RCover cover;
    cover.CoverType = static_cast<uint8_t>(content[mimeEnd + 1]);
    cover.CoverTypeText = picturetypetext(cover.CoverType);
    // The count mimeEnd-1 is the MIME length: "image/png" at offsets 1 to 9 ends with its zero at
    // 10, giving 9 bytes.
    cover.CoverMime = bytes2latin1(bytesOf(content), 1, static_cast<int64_t>(mimeEnd - 1));
    const std::string_view image = content.substr(dataStart);
    cover.CoverStream.assign(image.begin(), image.end());
    data.fCovers.push_back(std::move(cover));
    return true;
}

bool mapText(const Frame& frame, const std::string& text, TAdvancedDatahandler& data) {
    for (const TextField& entry : kTextFields) {
        if (entry.id == frame.id) {
            // Each matching frame overwrites the field.
            data.Tags.*entry.field =
                (frame.id == "TCON" || frame.id == "TCO") ? simplifyGenre(text) : text;
            return true;
        }
    }
    if (frame.id == "TBPM") {
        data.Tags.bpm = text;
        return true;
    }
    return false;
}

}  // namespace

bool isBinaryFrame(std::string_view id) {
    for (std::string_view binary : kBinaryFrames) {
        if (binary == id) {
            return true;
        }
    }
    return false;
}

// Returns the number of bytes after the encoding byte that come before the text; frameText starts
// at skip + 1.
size_t skipCount(const Frame& frame) {
    if (frame.id == "WXXX" || frame.id == "WXX") {
        // For WXXX, one byte after the encoding is skipped, so the text starts at offset 2.
        return 1;
    }
    if (!isComment(frame.id)) {
        return 0;
    }
    const std::string_view c = frame.content;
    // Encoding 0 or 1 followed by FF FE 00 00 FF FE from offset 4 gives skip 7. The text then
    // starts at 8, on its own FF FE.
    const bool pattern = c.size() >= 10 && (c[0] == 0 || c[0] == 1) &&
                         c.substr(4, 6) == std::string_view("\xFF\xFE\0\0\xFF\xFE", 6);
    if (pattern) {
        return 7;
    }
    // An empty UTF-16 description ends in two zero bytes (lame writes it without a mark).
    const bool wide = c.size() > 5 && (c[0] == 1 || c[0] == 2);
    if (wide && c[4] == 0 && c[5] == 0) {
        return 5;
    }
    // After the encoding byte and the 3 language bytes, a zero at offset 4 gives 4, so the text
    // starts at 5; otherwise 3, so the text starts at 4.
    return (c.size() > 4 && c[4] == 0) ? 4 : 3;
}

bool frameTaken(const Frame& frame, size_t skip, bool readbinaryobjects) {
    // The frame needs text beyond the prefix and at most kMaxTextFrame bytes of it. Binary frames
    // are taken only when readbinaryobjects is set.
    if (frame.size <= skip || frame.size - skip > kMaxTextFrame) {
        return false;
    }
    return readbinaryobjects || !isBinaryFrame(frame.id);
}

std::string frameText(const Frame& frame, size_t skip) {
    const std::span<const uint8_t> content = bytesOf(frame.content);
    const auto start = static_cast<int64_t>(skip + 1);
    const int64_t count = static_cast<int64_t>(content.size()) - start;
    std::string text;
    // The first byte picks the code page: 0 and 1 detect it, 2 means UTF-16BE and 3 means UTF-8.
    switch (content.empty() ? 0 : content[0]) {
        case 0:
        case 1:
            text = decoderange(content, start, count, kCpDetect);
            break;
        case 2:
            text = decoderange(content, start, count, kCpUtf16BE);
            break;
        case 3:
            text = decoderange(content, start, count, kCpUtf8);
            break;
        default:
            // Any other first byte counts as text, so decoding starts one byte earlier: with skip
            // 0, "ABC" decodes from offset 0.
            text = decoderange(content, start - 1, count + 1, kCpDetect);
            break;
    }
    return trim(text);
}

std::string simplifyGenre(const std::string& genre) {
    // Only genres that start with '(' and are longer than 3 characters change; "(1)" stays as it
    // is.
    if (genre.size() <= 3 || genre[0] != '(') {
        return genre;
    }
    const size_t close = genre.find(')');
    if (close == std::string::npos) {
        return genre;
    }
    const std::string inner = genre.substr(1, close - 1);
    // At most 9 digits keep stoi within int. "(17)" becomes genre 17 when 17 is below kGenreCount,
    // otherwise it stays unchanged. "(17)Rock" and "(RX)Remix" become the trimmed text after ')'.
    const bool digits = close == genre.size() - 1 && !inner.empty() && inner.size() <= 9 &&
                        inner.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        const int number = std::stoi(inner);
        return number < kGenreCount ? std::string(genrelist()[static_cast<size_t>(number)]) : genre;
    }
    return trim(genre.substr(close + 1));
}

bool mapFrame(const Frame& frame, const std::string& text, TAdvancedDatahandler& data) {
    if (frame.compressed) {
        return false;
    }
    if (frame.id == "POSS") {
        return mapSynchPos(frame, data);
    }
    if (frame.id == "POPM") {
        return mapPopularimeter(frame, data);
    }
    if (frame.id == "PRIV") {
        return mapPrivateFrame(text, data.Tags);
    }
    if (frame.id == "APIC") {
        return mapPicture(frame, data);
    }
    return mapText(frame, text, data);
}

uint8_t ratingToPopm(int32_t rating) {
    // Example: a rating of 3 gives 128; ratings outside 1 to 5 give 0.
    return (rating >= 1 && rating <= 5) ? kPopmBytes[static_cast<size_t>(rating)] : 0;
}

int32_t popmToRating(uint8_t value) {
    // Only exact table bytes map back: 196 gives 4, while 200 gives 0.
    for (size_t i = 1; i < kPopmBytes.size(); ++i) {
        if (kPopmBytes[i] == value) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

}  // namespace pk::id3v2
