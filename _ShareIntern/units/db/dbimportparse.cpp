/*
 * Parses the lines of revision A and B files. A header line is cut at 0xA1 into the magic, the
 * count, the revision, the column count and the column flags. A record line starts with 0xBF and
 * is cut at 0xA1. Its first piece holds the position and the deleted flag, separated by 0xBF; the
 * pieces after it are the column values, converted from Latin-1 to UTF-8.
 */
#include "_ShareIntern/units/db/dbimportparse.h"

#include "_ShareIntern/units/db/db_messages.h"
#include "platform/encodings.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// n delimiters give n + 1 parts, so empty text gives one empty part. For example, "a\xA1\xA1b"
// gives "a", "" and "b". The parts are views into `text`.
std::vector<std::string_view> splitAt(std::string_view text, char delim) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == delim) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string_view part(const std::vector<std::string_view>& parts, size_t i) {
    // A missing part reads as empty, so short lines fail the parse checks instead of indexing past
    // the end.
    return i < parts.size() ? parts[i] : std::string_view();
}

}  // namespace

ROldHeader dbParseOldHeader(std::string_view line) {
    std::vector<std::string_view> fields = splitAt(line, kOldFieldDelim);
    if (part(fields, 0) != dbformat::kMagic) {
        throw EDbError(std::string(dbmsg::kModeMagic));
    }
    ROldHeader header;
    if (!dbParseInt(upperAscii(trim(part(fields, 1))), header.dc)) {
        throw EDbError(std::string(dbmsg::kModeDc));
    }
    std::string_view rev = part(fields, 2);
    // The revision is the field's last character; an empty field gives '\0', which
    // dbParseOldRecord rejects.
    header.revision = rev.empty() ? '\0' : rev.back();
    if (!dbParseInt(trim(part(fields, 3)), header.cc)) {
        throw EDbError(std::string(dbmsg::kModeCc));
    }
    // A table has at most 60 columns; anything else cannot become a table file.
    if (header.cc < 1 || header.cc > int64_t(dbformat::kSettingsArea)) {
        throw EDbError(std::string(dbmsg::kModeCc));
    }
    // Flags default to on, and only a '1' keeps one on. With cc 3 and "10", the flags are {true,
    // false, true}.
    header.settings.assign(static_cast<size_t>(header.cc), true);
    std::string_view settings = part(fields, 4);
    for (size_t k = 0; k < settings.size() && k < header.settings.size(); ++k) {
        header.settings[k] = settings[k] == '1';
    }
    return header;
}

// dsnr must be positive and serves only for the messages. A flag other than 0 marks a deleted
// record.
bool dbParseOldRecord(std::string_view line, int64_t dsnr, const ROldHeader& header,
                      dbrowdata& values) {
    if (dsnr <= 0) {
        throw EDbError(std::string(dbmsg::kOldDsNumber));
    }
    if (line.empty() || line.front() != kOldSubDelim) {
        throw EDbError(dbFormat(dbmsg::kOldReadStart, {std::to_string(dsnr)}));
    }
    std::vector<std::string_view> fields = splitAt(line.substr(1), kOldFieldDelim);
    if (header.revision != 'A' && header.revision != 'B') {
        throw EDbError(std::string(dbmsg::kBadRevision) +
                       latin1ToUtf8(std::string_view(&header.revision, 1)));
    }
    std::vector<std::string_view> head = splitAt(part(fields, 0), kOldSubDelim);
    std::string position = trim(part(head, 0));
    std::string flagText = trim(part(head, 1));
    int64_t number = 0;
    // The position must be exactly kNumberWidth characters after trimming.
    if (position.size() != dbformat::kNumberWidth || !dbParseInt(position, number)) {
        throw EDbError(dbFormat(dbmsg::kReadPos, {std::to_string(dsnr), latin1ToUtf8(position)}));
    }
    int64_t flag = 0;
    if (flagText.size() != 1 || !dbParseInt(flagText, flag)) {
        throw EDbError(
            dbFormat(dbmsg::kOldReadFlag, {std::to_string(dsnr), latin1ToUtf8(flagText)}));
    }
    if (flag != 0) {
        return false;
    }
    values.assign(static_cast<size_t>(header.cc), std::string());
    // The last piece is what follows the final 0xA1, not a field.
    for (size_t k = 0; k + 2 < fields.size() && k < values.size(); ++k) {
        std::string value(fields[k + 1]);
        for (char& c : value) {
            // Inside a value, 0xBF stands for a tab.
            c = c == kOldSubDelim ? '\t' : c;
        }
        values[k] = latin1ToUtf8(value);
    }
    return true;
}

}  // namespace pk
