#include "_ShareIntern/units/db/dbrecord.h"

#include <cstring>

#include "platform/encodings.h"
#include "platform/textrules.h"

namespace pk {

using namespace dbformat;

size_t dbRecordLength(const dbrowdata& values) {
    size_t length = kNumberWidth + 3;
    for (const std::string& value : values) {
        length += kUtf8Bom.size() + value.size() + 1;
    }
    return length;
}

std::string dbPositionText(int64_t position) {
    std::string text = dbNumber10(position);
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
    rest_.remove_prefix(length + 1);
    return true;
}

RDbRecordHead dbSplitRecordHead(std::string_view field) {
    size_t tab = field.find(kSubSep);
    RDbRecordHead head;
    head.position = trimView(field.substr(0, tab));
    if (tab != std::string_view::npos) {
        std::string_view rest = field.substr(tab + 1);
        head.flag = trimView(rest.substr(0, rest.find(kSubSep)));
    }
    return head;
}

namespace {

// Length of the well-formed multi-byte sequence at p (lead byte >= 0x80), 0 when malformed.
size_t sequenceLength(const unsigned char* p, const unsigned char* end) {
    unsigned char lead = p[0];
    size_t need = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (need == 0 || static_cast<size_t>(end - p) < need) {
        return 0;
    }
    for (size_t i = 1; i < need; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms, surrogates and code points above U+10FFFF.
    bool bad = (lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] >= 0xA0) ||
               (lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] >= 0x90);
    return bad ? 0 : need;
}

// Loading checks every field, so the check skips ASCII eight bytes at a time.
bool isWellFormedUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        size_t length = sequenceLength(p, end);
        if (length == 0) {
            return false;
        }
        p += length;
    }
    return true;
}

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
    if (isWellFormedUtf8(field)) {
        return field;
    }
    repairUtf8(field, scratch);
    return scratch;
}

}  // namespace pk
