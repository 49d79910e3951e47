/*
 * Converts between the core's UTF-8 text and the byte encodings tags use, and cuts, joins and
 * places byte ranges in buffers. UTF-16 LE/BE, Windows-1252 and UTF-8 go through the encoding
 * helpers, which ownEncoding selects; any other code page number is turned into an iconv name by
 * iconvName and converted with iconvAll. encodetext puts the byte-order mark from markOf ahead of
 * the body from encodeNoMark, and decodetext detects by mark when the page is below 1. The range
 * functions all check with rangeInside, so a request outside the buffer gives empty output or
 * false instead of touching bytes past it.
 */
#include "media/textencoding_unit.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/encodings.h"
#include "platform/textdecode.h"

namespace pk {

namespace {

// A view over the same bytes read as chars, with no copy; it is valid only while the span's
// storage lives.
std::string_view asChars(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TBytes toBytes(std::string_view chars) {
    return TBytes(chars.begin(), chars.end());
}

// The iconv name of a code page number that has no conversion of our own.
std::string iconvName(int codePage) {
    // Pages 28591 to 28606 map by subtracting 28590, so 28595 becomes ISO-8859-5; unlisted numbers
    // fall back to the CP prefix, so 1251 becomes CP1251.
    if (codePage >= 28591 && codePage <= 28606)
        return "ISO-8859-" + std::to_string(codePage - 28590);
    switch (codePage) {
        case 20127:
            return "ASCII";
        case 20866:
            return "KOI8-R";
        case 21866:
            return "KOI8-U";
        case 12000:
            return "UTF-32LE";
        case 12001:
            return "UTF-32BE";
        case 51932:
            return "EUC-JP";
        case 65000:
            return "UTF-7";
        default:
            return "CP" + std::to_string(codePage);
    }
}

// Converts all of `in` with iconv; false when the code page is unknown or a byte is invalid.
bool iconvAll(const std::string& to, const std::string& from, std::string_view in,
              std::string& out) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out.clear();
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    bool ok = true;
    char chunk[1024];
    // Output goes through a 1024-byte chunk: E2BIG only means the chunk filled, so its bytes are
    // appended and the loop resumes where iconv stopped. Any other error, such as invalid or
    // incomplete input, ends the loop with false, though the bytes converted before it stay in
    // `out`.
    while (ok && srcLeft > 0) {
        char* dst = chunk;
        size_t dstLeft = sizeof chunk;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(chunk, sizeof chunk - dstLeft);
        ok = r != static_cast<size_t>(-1) || errno == E2BIG;
    }
    iconv_close(cd);
    return ok;
}

// Encodes one code point at a time so that unmappable characters become "?".
TBytes encodeIconv(std::string_view text, int codePage) {
    std::string target = iconvName(codePage);
    TBytes out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        nextCodePoint(text, pos);
        std::string piece;
        if (!iconvAll(target, "UTF-8", text.substr(start, pos - start), piece))
            piece = "?";
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

// The code pages converted by our own tables rather than iconv.
std::optional<TextEncoding> ownEncoding(int codePage) {
    switch (codePage) {
        case kCpUtf16LE:
            return TextEncoding::utf16le;
        case kCpUtf16BE:
            return TextEncoding::utf16be;
        case kCpAnsi:
            return TextEncoding::cp1252;
        case kCpUtf8:
            return TextEncoding::utf8;
        default:
            return std::nullopt;
    }
}

TBytes encodeNoMark(std::string_view text, int codePage) {
    switch (codePage) {
        case kCpUtf16LE:
            return toBytes(utf8ToUtf16Bytes(text, false));
        case kCpUtf16BE:
            return toBytes(utf8ToUtf16Bytes(text, true));
        case kCpAnsi:
            return toBytes(utf8ToCp1252(text));
        case kCpUtf8:
            return toBytes(text);
        default:
            return encodeIconv(text, codePage);
    }
}

// Only the four own encodings get a mark; iconv code pages are written without one even when
// withMark is set.
TBytes markOf(int codePage) {
    const std::optional<TextEncoding> own = ownEncoding(codePage);
    return own ? toBytes(byteOrderMark(*own)) : TBytes();
}

std::string decodeWith(std::string_view bytes, int codePage) {
    if (const std::optional<TextEncoding> own = ownEncoding(codePage))
        return decodeAs(bytes, *own);
    std::string out;
    // A failed conversion yields empty text, not the bytes converted before the error.
    return iconvAll("UTF-8", iconvName(codePage), bytes, out) ? out : std::string();
}

// Without a mark the bytes are ANSI, even when they would read as UTF-8.
std::string decodeDetect(std::string_view bytes) {
    return decodeTextBytes(bytes, {.unmarked = RTextRules::Unmarked::cp1252});
}

// The comparison with size minus start cannot wrap because start <= size is checked first. With
// size 10: start 8 and count 2 pass, count 3 fails, and a count of 0 always fails.
bool rangeInside(size_t size, int64_t start, int64_t count) {
    return start >= 0 && count >= 1 && static_cast<uint64_t>(start) <= size &&
           static_cast<uint64_t>(count) <= size - static_cast<uint64_t>(start);
}

}  // namespace

TBytes encodetext(std::string_view text, int codePage, bool withMark) {
    if (text.empty())
        return {};
    // Detection has no meaning when encoding, so kCpDetect writes ANSI.
    if (codePage == kCpDetect)
        codePage = kCpAnsi;
    TBytes out = withMark ? markOf(codePage) : TBytes();
    TBytes body = encodeNoMark(text, codePage);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::string decodetext(std::span<const uint8_t> bytes, int codePage) {
    if (bytes.empty())
        return {};
    // Zero and negative code pages both take the mark-detection path.
    return codePage < 1 ? decodeDetect(asChars(bytes)) : decodeWith(asChars(bytes), codePage);
}

std::string decoderange(std::span<const uint8_t> buffer, int64_t start, int64_t count,
                        int codePage) {
    if (!rangeInside(buffer.size(), start, count))
        return {};
    return decodetext(buffer.subspan(size_t(start), size_t(count)), codePage);
}

std::string bytes2latin1(std::span<const uint8_t> buffer, int64_t start, int64_t count) {
    if (!rangeInside(buffer.size(), start, count))
        return {};
    return latin1ToUtf8(asChars(buffer.subspan(size_t(start), size_t(count))));
}

TBytes copybytes(std::span<const uint8_t> buffer, int64_t start, int64_t count) {
    if (!rangeInside(buffer.size(), start, count))
        return {};
    auto part = buffer.subspan(size_t(start), size_t(count));
    return TBytes(part.begin(), part.end());
}

TBytes concatbytes(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    TBytes out(a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

TBytes addbyte(uint8_t value, std::span<const uint8_t> bytes, bool atEnd) {
    uint8_t one[1] = {value};
    return atEnd ? concatbytes(bytes, one) : concatbytes(one, bytes);
}

TBytes lowbytes(std::string_view text) {
    TBytes out;
    // Code points above U+FFFF give two surrogate units and so two bytes; "é" (U+00E9) gives 0xE9
    // and "€" (U+20AC) gives 0xAC.
    for (char16_t unit : utf8ToUtf16(text))
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
    return out;
}

bool bytestobuf(std::span<const uint8_t> bytes, std::span<uint8_t> buffer, int64_t& pos,
                int64_t count, uint8_t pad) {
    if (pos < 0)
        return false;
    // Empty bytes succeed without moving pos or writing padding, even with a positive count.
    if (bytes.empty())
        return true;
    if (count <= 0)
        count = static_cast<int64_t>(bytes.size());
    if (!rangeInside(buffer.size(), pos, count))
        return false;
    // Bytes longer than count are cut and shorter ones padded: "ABC" with count 5 and pad 0 writes
    // A, B, C, 0, 0 and moves pos by 5.
    size_t used = std::min<size_t>(bytes.size(), size_t(count));
    std::copy_n(bytes.begin(), used, buffer.begin() + pos);
    std::fill_n(buffer.begin() + pos + int64_t(used), count - int64_t(used), pad);
    pos += count;
    return true;
}

bool texttobuf(std::string_view text, std::span<uint8_t> buffer, int64_t& pos, int64_t count,
               uint8_t pad) {
    if (pos < 0)
        return false;
    // The text is encoded without a mark before it is placed.
    return bytestobuf(encodetext(text, kCpAnsi, false), buffer, pos, count, pad);
}

}  // namespace pk
