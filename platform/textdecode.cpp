/*
 * Turns bytes read from outside into UTF-8. decodeTextBytes finds a leading mark through
 * leadingMark in the kMarks table, lets RTextRules ignore UTF-16 marks or choose how marked UTF-8
 * is treated, cuts the mark off by the length byteOrderMark gives and hands the rest to decodeAs.
 * Bytes without a mark go through decodeWithoutMark, which judges the whole text, each line, or
 * takes it as Windows-1252.
 */
#include "platform/textdecode.h"

#include <algorithm>
#include <array>

#include "platform/encodings.h"
#include "platform/wellformed_utf8.h"

namespace pk {

namespace {

struct RMark {
    TextEncoding encoding;
    std::string_view bytes;
};

// The UTF-8 mark is three bytes and each UTF-16 mark is two. No entry is a prefix of another, so
// the order of the scan in leadingMark does not change its answer.
constexpr std::array<RMark, 3> kMarks = {{
    {TextEncoding::utf8, "\xEF\xBB\xBF"},
    {TextEncoding::utf16le, "\xFF\xFE"},
    {TextEncoding::utf16be, "\xFE\xFF"},
}};

bool isUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::utf16le || encoding == TextEncoding::utf16be;
}

// Line ends are ASCII in both candidates, so each line can be judged on its own.
std::string decodeEachLine(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t start = 0;;) {
        // find_first_of gives npos when no line end is left, and min turns that into the size, so
        // the last piece runs to the end. For "a\r\nb" the pieces are "a", "" and "b", with the CR
        // and LF copied between them.
        const size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        out += decodeUnmarked(bytes.substr(start, end - start));
        if (end == bytes.size())
            return out;
        // The line-end byte is copied unchanged; as ASCII it reads the same in both candidate
        // encodings.
        out += bytes[end];
        start = end + 1;
    }
}

std::string decodeWithoutMark(std::string_view bytes, RTextRules::Unmarked rule) {
    switch (rule) {
        case RTextRules::Unmarked::utf8OrCp1252EachLine:
            return decodeEachLine(bytes);
        case RTextRules::Unmarked::cp1252:
            return cp1252ToUtf8(bytes);
        case RTextRules::Unmarked::utf8OrCp1252:
            break;
    }
    // utf8OrCp1252 breaks out of the switch to the whole-text judgement, as does any value outside
    // the enum.
    return decodeUnmarked(bytes);
}

}  // namespace

std::optional<TextEncoding> leadingMark(std::string_view bytes) {
    for (const RMark& mark : kMarks) {
        if (bytes.starts_with(mark.bytes))
            return mark.encoding;
    }
    return std::nullopt;
}

std::string_view byteOrderMark(TextEncoding encoding) {
    for (const RMark& mark : kMarks) {
        if (mark.encoding == encoding)
            return mark.bytes;
    }
    return {};
}

std::string decodeAs(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::utf8:
            return wellFormedUtf8(bytes);
        case TextEncoding::utf16le:
            return utf16BytesToUtf8(bytes, false);
        case TextEncoding::utf16be:
            return utf16BytesToUtf8(bytes, true);
        case TextEncoding::cp1252:
            break;
    }
    return cp1252ToUtf8(bytes);
}

std::string decodeUnmarked(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
}

std::string decodeTextBytes(std::string_view bytes, const RTextRules& rules) {
    std::optional<TextEncoding> mark = leadingMark(bytes);
    // With utf16Marks off, FF FE or FE FF stays in the bytes and is judged like any other unmarked
    // data.
    if (mark && isUtf16(*mark) && !rules.utf16Marks)
        mark.reset();
    if (!mark)
        return decodeWithoutMark(bytes, rules.unmarked);
    // Drops exactly as many bytes as the mark that was found: three for UTF-8, two for UTF-16.
    const std::string_view body = bytes.substr(byteOrderMark(*mark).size());
    if (*mark == TextEncoding::utf8 && rules.markedUtf8 == RTextRules::MarkedUtf8::keep)
        return std::string(body);
    if (*mark == TextEncoding::utf8 && rules.markedUtf8 == RTextRules::MarkedUtf8::asUnmarked)
        return decodeWithoutMark(body, rules.unmarked);
    return decodeAs(body, *mark);
}

}  // namespace pk
