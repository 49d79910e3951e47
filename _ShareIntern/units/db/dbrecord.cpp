/*
 * Builds record bytes and reads them back: a cursor cuts fields at 0x05, the head splits at TAB
 * into trimmed position and flag, and data fields decode as UTF-8 or Windows-1252. Decoded views
 * point into the field when its bytes can stay as they are, else into the caller's scratch string,
 * which the next decode overwrites.
 */
#include "_ShareIntern/units/db/dbrecord.h"

#include "_ShareIntern/units/db/dbrecordscan.h"

#include <cstring>

#include "platform/encodings.h"
#include "platform/textrules.h"

namespace pk {

using namespace dbformat;

size_t dbRecordLength(const dbrowdata& values) {
    // The base covers the position digits, TAB, flag digit and the head's 0x05; each value adds
    // its marker and 0x05. With width 10, values "ab" and "" give 13 + 6 + 4 = 23.
    size_t length = kNumberWidth + 3;
    for (const std::string& value : values) {
        length += kUtf8Bom.size() + value.size() + 1;
    }
    return length;
}

std::string dbPositionText(int64_t position) {
    std::string text = dbNumber10(position);
    // Text of any other width falls back to zeros, so the head keeps its fixed width.
    return text.size() == kNumberWidth ? text : std::string(kNumberWidth, '0');
}

void dbBuildRecord(std::string& out, int64_t position, const dbrowdata& values) {
    out.clear();
    out.reserve(dbRecordLength(values));
    out += dbPositionText(position);
    out += kSubSep;
    out += '0';
    out += kFieldEnd;
    for (const std::string& value : values) {
        out += kUtf8Bom;
        out += value;
        out += kFieldEnd;
    }
}

bool TDbFieldCursor::next(std::string_view& field) {
    const void* end = std::memchr(rest_.data(), kFieldEnd, rest_.size());
    if (end == nullptr) {
        return false;
    }
    size_t length = static_cast<const char*>(end) - rest_.data();
    field = rest_.substr(0, length);
    // Dropping length + 1 also removes the 0x05, so the next call starts at the following field.
    rest_.remove_prefix(length + 1);
    return true;
}

RDbRecordHead dbSplitRecordHead(std::string_view field) {
    size_t tab = field.find(kSubSep);
    RDbRecordHead head;
    // Without a TAB the whole field becomes the position and the flag stays empty.
    head.position = trimView(field.substr(0, tab));
    if (tab != std::string_view::npos) {
        std::string_view rest = field.substr(tab + 1);
        // Only the text up to a second TAB counts as the flag.
        head.flag = trimView(rest.substr(0, rest.find(kSubSep)));
    }
    return head;
}

namespace {

void repairUtf8(std::string_view bytes, std::string& out) {
    out.clear();
    for (size_t pos = 0; pos < bytes.size();) {
        appendUtf8(out, nextCodePoint(bytes, pos));
    }
}

}  // namespace

std::string_view dbDecodeField(std::string_view field, std::string& scratch) {
    if (field.substr(0, kUtf8Bom.size()) != kUtf8Bom) {
        scratch = cp1252ToUtf8(field);
        return scratch;
    }
    field.remove_prefix(kUtf8Bom.size());
    // Well-formed bytes are returned in place, with no copy.
    if (dbWellFormedUtf8(field)) {
        return field;
    }
    repairUtf8(field, scratch);
    return scratch;
}

std::string_view dbStoredField(std::string_view field, std::string& scratch) {
    // Unlike dbDecodeField, marked bytes are returned unchecked.
    if (field.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        return field.substr(kUtf8Bom.size());
    }
    return dbDecodeField(field, scratch);
}

}  // namespace pk
