/*
 * Builds and checks the fixed-size header of a revision C table file. dbBuildHeader fills a zeroed
 * buffer with the magic, the revision, a zero record count, the column count, one flag byte per
 * column, the content type and the parameter lines. dbParseHeader reads these back in a fixed
 * order of checks and throws EDbError with the first one that fails. Text areas keep one byte per
 * UTF-16 unit on writing and are read back as Latin-1.
 */
#include "_ShareIntern/units/db/dbheader.h"

#include "_ShareIntern/units/db/db_messages.h"
#include "platform/encodings.h"
#include "platform/textrules.h"

namespace pk {

namespace {

using namespace dbformat;

// The header's text areas keep the low byte of each character. A low byte 0x02 would split
// the header like a record separator and make the file unreadable, so it becomes a blank.
std::string lowBytes(std::string_view utf8) {
    std::string out;
    // A character above U+00FF loses its high byte; 'é' (U+00E9) becomes 0xE9.
    for (char16_t unit : utf8ToUtf16(utf8)) {
        char byte = static_cast<char>(unit & 0xFF);
        out += byte == kRecordSep ? ' ' : byte;
    }
    return out;
}

// Takes bytes from `from` up to `to`, clipped to the content, and can drop zero bytes. The result
// is trimmed and ASCII-uppercased, so number areas padded with blanks come back shorter than their
// width.
std::string area(std::string_view content, size_t from, size_t to, bool nonZeroOnly) {
    std::string out;
    for (size_t i = from; i < to && i < content.size(); ++i) {
        if (!nonZeroOnly || content[i] != '\0') {
            out += content[i];
        }
    }
    return upperAscii(trim(out));
}

void put(std::string& header, size_t pos, std::string_view bytes) {
    // Replacing as many bytes as are inserted keeps the header's length whenever the bytes fit
    // inside it.
    header.replace(pos, bytes.size(), bytes);
}

}  // namespace

// CR LF counts as one line end, and empty lines between ends are kept. A trailing end adds no
// empty line, while text after the last end still becomes a line. For example, "a\r\nb\n\nc" gives
// "a", "b", "" and "c".
std::vector<std::string> dbSplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

std::string dbBuildHeader(const Rindexeinstellungen& settings, std::string_view contenttype,
                          const std::vector<std::string>& parameters) {
    std::string header(kHeaderSize, '\0');
    put(header, 0, kMagic);
    header[kRevPos] = kRevision;
    put(header, kDcPos, dbNumber10(0));
    put(header, kCcPos, dbNumber10(static_cast<int64_t>(settings.size())));
    // CC counts every column, but flags beyond kSettingsArea are not written.
    for (size_t k = 0; k < settings.size() && k < kSettingsArea; ++k) {
        header[kSettingsPos + k] = settings[k] ? '1' : '0';
    }
    put(header, kContentTypePos,
        lowBytes(upperAscii(trim(contenttype))).substr(0, kContentTypeArea));
    std::string text;
    for (const std::string& line : parameters) {
        text += line + "\r\n";
    }
    std::string bytes = lowBytes(text);
    // The check keeps at least the last two header bytes zero.
    if (kParamsPos + bytes.size() >= kHeaderSize - 1) {
        throw EDbError(std::string(dbmsg::kTooManyParams));
    }
    put(header, kParamsPos, bytes);
    return header;
}

// Only the first three bytes are compared with the magic, and the revision byte must exist and be
// non-zero.
void dbCheckMagicAndRevision(std::string_view content) {
    if (content.substr(0, 3) != kMagic) {
        throw EDbError(std::string(dbmsg::kHeaderMagic));
    }
    if (content.size() <= kRevPos || content[kRevPos] == '\0') {
        throw EDbError(std::string(dbmsg::kHeaderRev));
    }
}

RDbHeader dbParseHeader(std::string_view content) {
    if (content.size() < 15) {
        throw EDbError(std::string(dbmsg::kHeaderSize));
    }
    dbCheckMagicAndRevision(content);
    RDbHeader header;
    header.revision = content[kRevPos];
    // An older revision is reported before the full size is checked, so a short file of an old
    // revision is reported as old. The comparison is unsigned.
    if (static_cast<unsigned char>(header.revision) < static_cast<unsigned char>(kRevision)) {
        throw EDbError(std::string(dbmsg::kHeaderOld));
    }
    if (content.size() < kHeaderSize) {
        throw EDbError(std::string(dbmsg::kHeaderSize));
    }
    if (header.revision != kRevision) {
        throw EDbError(std::string(dbmsg::kBadRevision) + latin1ToUtf8(content.substr(kRevPos, 1)));
    }
    std::string dc = area(content, kDcPos, kDcPos + kNumberWidth, false);
    std::string cc = area(content, kCcPos, kCcPos + kNumberWidth, false);
    header.settings = area(content, kSettingsPos, kSettingsPos + kSettingsArea, true);
    // Since area trims, a count with blanks in its width fails here, and so does an empty settings
    // area.
    if (dc.size() != kNumberWidth || cc.size() != kNumberWidth || header.settings.empty()) {
        throw EDbError(std::string(dbmsg::kHeaderCcSettings));
    }
    if (!dbParseInt(dc, header.dc)) {
        throw EDbError(std::string(dbmsg::kModeDc));
    }
    if (!dbParseInt(cc, header.cc)) {
        throw EDbError(std::string(dbmsg::kModeCc));
    }
    header.contenttype =
        latin1ToUtf8(area(content, kContentTypePos, kContentTypePos + kContentTypeArea, true));
    // Zero bytes are dropped before the parameter text is split into lines.
    header.parameters = dbSplitLines(latin1ToUtf8(area(content, kParamsPos, kHeaderSize, true)));
    return header;
}

}  // namespace pk
