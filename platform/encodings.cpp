/*
 * Converts text between UTF-8 and Windows-1252, ISO-8859-1 and UTF-16 in either byte order. Every
 * path goes through single code points: nextCodePoint decodes UTF-8 one character at a time and
 * appendUtf8 encodes one. The Windows-1252 direction looks up bytes 0x80..0x9F in one shared table
 * both ways. Malformed or unencodable input never stops a conversion; it becomes U+FFFD or the
 * caller's replacement byte.
 */
#include "platform/encodings.h"

#include <array>

namespace pk {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 marks the five unassigned bytes,
// which map to the C1 control of the same number as Windows does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

char32_t cp1252CodePoint(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    char16_t mapped = kCp1252High[byte - 0x80];
    return mapped != 0 ? mapped : byte;
}

int cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (size_t i = 0; i < kCp1252High.size(); ++i) {
        // The reverse lookup scans the same table, treating a zero entry as its own C1 control, so
        // those five bytes round-trip.
        char32_t mapped = kCp1252High[i] != 0 ? kCp1252High[i] : static_cast<char32_t>(0x80 + i);
        if (mapped == cp)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    // Out-of-range values and lone surrogates cannot be encoded and are written as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Example: U+00E9 gives 0xC0|0x03 and 0x80|0x29, the bytes C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t nextCodePoint(std::string_view s, size_t& pos) {
    // Precondition: pos < s.size(); callers loop while that holds.
    auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // Leads 0x80..0xC1 are stray continuation bytes or would only start overlong two-byte forms,
    // and leads from 0xF5 up would exceed U+10FFFF, so they are rejected outright.
    int extra = (lead >= 0xF5)   ? -1
                : (lead >= 0xF0) ? 3
                : (lead >= 0xE0) ? 2
                : (lead >= 0xC2) ? 1
                                 : -1;
    // Also rejects a sequence cut off by the end of the text.
    if (extra < 0 || pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return kReplacement;
    }
    // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, for example E0 80 80, which decodes to 0 and is below 0x800, and
    // also values past U+10FFFF and surrogates.
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

bool isValidUtf8(std::string_view bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t before = pos;
        char32_t cp = nextCodePoint(bytes, pos);
        // A decoded U+FFFD counts as an error unless it came from its own correct three-byte
        // encoding EF BF BD.
        if (cp == kReplacement &&
            !(pos - before == 3 && bytes.substr(before, 3) == "\xEF\xBF\xBD")) {
            return false;
        }
    }
    return true;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, cp1252CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        int byte = cp1252Byte(nextCodePoint(utf8, pos));
        out += byte >= 0 ? static_cast<char>(byte) : replacement;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Example: D83D DE00 gives 0x10000 + 0x3D*0x400 + 0x200 = 0x1F600. An unpaired
            // surrogate falls through, and appendUtf8 turns it into U+FFFD.
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, u);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = nextCodePoint(utf8, pos);
        if (cp >= 0x10000) {
            // Example: 0x1F600 leaves 0xF600, split into D800+0x3D and DC00+0x200.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string utf16BytesToUtf8(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // A trailing odd byte has no partner and is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        auto a = static_cast<unsigned char>(bytes[i]);
        auto b = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    return utf16ToUtf8(units);
}

std::string utf8ToUtf16Bytes(std::string_view utf8, bool bigEndian) {
    std::string out;
    for (char16_t u : utf8ToUtf16(utf8)) {
        char hi = static_cast<char>(u >> 8);
        char lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

}  // namespace pk
