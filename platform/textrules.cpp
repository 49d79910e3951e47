/*
 * Byte-level helpers over UTF-8 strings: case mapping and comparison, trimming, a
 * control-character check, UTF-16 length and half-even rounding. Each works byte by byte without
 * decoding. UTF-8 keeps every non-ASCII character in bytes of 0x80 and above, so the ASCII tests
 * never change part of a multibyte sequence.
 */
#include "platform/textrules.h"

#include <cmath>

namespace pk {

namespace {

bool isUmlautLowerSecond(unsigned char c) {
    // These are the second bytes of ä (C3 A4), ö (C3 B6) and ü (C3 BC). Subtracting 0x20 gives Ä
    // (C3 84), Ö (C3 96) and Ü (C3 9C).
    return c == 0xA4 || c == 0xB6 || c == 0xBC;
}

}  // namespace

std::string upperSystem(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size() &&
                   isUmlautLowerSecond(static_cast<unsigned char>(out[i + 1]))) {
            out[i + 1] = static_cast<char>(static_cast<unsigned char>(out[i + 1]) - 0x20);
            // Skips the changed second byte, so it is not examined again as if it were a lead
            // byte.
            ++i;
        }
    }
    return out;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    }
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return out;
}

bool equalsSystemCi(std::string_view a, std::string_view b) {
    // The size test is a shortcut: upperSystem never changes a length, so texts of different sizes
    // can never compare equal.
    return a.size() == b.size() && upperSystem(a) == upperSystem(b);
}

std::string_view trimView(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    // Every byte up to 32 counts as blank; bytes of multibyte characters are 0x80 or higher and
    // are never trimmed.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

std::string trim(std::string_view text) {
    return std::string(trimView(text));
}

std::string trimLeft(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size() && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    return std::string(text.substr(begin));
}

std::string trimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return std::string(text.substr(0, end));
}

bool hasControlCharacter(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127)
            return true;
    }
    return false;
}

size_t utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (unsigned char c : utf8) {
        // Counts lead bytes only. A lead of F0 or above starts a four-byte character, which takes
        // two UTF-16 units; any other lead counts one. "a€😀" gives 1 + 1 + 2 = 4.
        if ((c & 0xC0) != 0x80)
            units += (c >= 0xF0) ? 2 : 1;
    }
    return units;
}

int64_t roundHalfEven(double value) {
    double floorValue = std::floor(value);
    double diff = value - floorValue;
    if (diff > 0.5)
        return static_cast<int64_t>(floorValue) + 1;
    if (diff < 0.5)
        return static_cast<int64_t>(floorValue);
    // Exact halves: 2.5 has floor 2, which is even and kept; 3.5 has floor 3, so the result is 4.
    // For -2.5 the floor is -3, and -3 % 2 is -1, non-zero, so the result is -2.
    auto low = static_cast<int64_t>(floorValue);
    return (low % 2 == 0) ? low : low + 1;
}

}  // namespace pk
