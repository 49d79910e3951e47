/*
 * Tests the text helpers: encodetext and decodetext across UTF-16, UTF-8, ANSI, detection and
 * numeric code pages; decoding and copying of byte ranges that must stay inside the buffer; and
 * writing text or bytes into a fixed buffer at a position that advances only on success.
 */
#include <gtest/gtest.h>

#include "media/textencoding_unit.h"

namespace pk {
namespace {

// Each int is cut to uint8_t, so the expected bytes can be written as plain literals.
TBytes bytes(std::initializer_list<int> values) {
    TBytes out;
    for (int v : values)
        out.push_back(uint8_t(v));
    return out;
}

TEST(TextEncoding, Encode) {
    // The third argument asks for a byte order mark; with UTF-8 and false, only the bare bytes
    // come out.
    EXPECT_EQ(encodetext("A", kCpUtf16LE, true), bytes({0xFF, 0xFE, 0x41, 0x00}));
    EXPECT_EQ(encodetext("A", kCpUtf16BE, true), bytes({0xFE, 0xFF, 0x00, 0x41}));
    EXPECT_EQ(encodetext("A", kCpUtf8, false), bytes({0x41}));
    EXPECT_EQ(encodetext("A", kCpUtf8, true), bytes({0xEF, 0xBB, 0xBF, 0x41}));
    // Detection on the encoding side falls back to ANSI and writes no mark, even though one was
    // asked for.
    EXPECT_EQ(encodetext("ä€", kCpDetect, true), bytes({0xE4, 0x80}));  // ANSI, no mark
    EXPECT_EQ(encodetext("aΩ", kCpAnsi, false), bytes({0x61, '?'}));    // substitute
    EXPECT_EQ(encodetext("Ω", 1253, false), bytes({0xD9}));             // Greek via iconv
    EXPECT_EQ(encodetext("aΩ", 1250, false), bytes({0x61, '?'}));
    // Empty text gives no bytes, not even a mark.
    EXPECT_TRUE(encodetext("", kCpUtf16LE, true).empty());
}

TEST(TextEncoding, Decode) {
    EXPECT_EQ(decodetext(bytes({0xEF, 0xBB, 0xBF, 0x41}), kCpDetect), "A");
    EXPECT_EQ(decodetext(bytes({0xFF, 0xFE, 0x41, 0x00}), kCpDetect), "A");
    EXPECT_EQ(decodetext(bytes({0xFE, 0xFF, 0x00, 0x41}), kCpDetect), "A");
    // Two bytes without a mark are not taken as UTF-16 under detection; both are kept, so the
    // result holds an embedded NUL.
    EXPECT_EQ(decodetext(bytes({0x41, 0x00}), kCpDetect), std::string("A\0", 2));
    // With the code page named explicitly, the FE FF mark is decoded as the character U+FEFF,
    // which shows up as EF BB BF in the UTF-8 result.
    EXPECT_EQ(decodetext(bytes({0xFE, 0xFF, 0x00, 0x41}), kCpUtf16BE),
              "\xEF\xBB\xBF"
              "A");
    EXPECT_EQ(decodetext(bytes({0xE4, 0x80}), kCpAnsi), "ä€");
    EXPECT_EQ(decodetext(bytes({0xD9}), 1253), "Ω");
    // An unknown code page gives an empty string, not a fallback decoding.
    EXPECT_EQ(decodetext(bytes({0x41}), 999999), "");  // unknown code page
    // Only the first character is checked, since the trailing odd byte of UTF-16 has no agreed
    // result.
    EXPECT_EQ(decodetext(bytes({0x41, 0x00, 0x42}), kCpUtf16LE).substr(0, 1), "A");  // odd byte
    EXPECT_EQ(decodetext({}, kCpUtf8), "");
}

TEST(TextEncoding, RangesStayInsideTheBuffer) {
    TBytes buf = bytes({'a', 'b', 'c', 'd'});
    // Arguments are buffer, start, length and code page: start 1 with length 2 over "abcd" gives
    // "bc".
    EXPECT_EQ(decoderange(buf, 1, 2, kCpAnsi), "bc");
    // A negative start, a zero length, an end past the buffer (3 + 2 = 5 > 4) and a length whose
    // sum with the start overflows int64 all give an empty string.
    EXPECT_EQ(decoderange(buf, -1, 2, kCpAnsi), "");
    EXPECT_EQ(decoderange(buf, 0, 0, kCpAnsi), "");
    EXPECT_EQ(decoderange(buf, 3, 2, kCpAnsi), "");
    EXPECT_EQ(decoderange(buf, 2, INT64_MAX, kCpAnsi), "");
    // Each byte is taken as one Latin-1 character, so 0xE9 becomes é.
    EXPECT_EQ(bytes2latin1(bytes({'i', 0xE9}), 0, 2), "ié");
    EXPECT_EQ(copybytes(buf, 2, 2), bytes({'c', 'd'}));
    // A range that runs past the end gives nothing rather than a shortened copy.
    EXPECT_TRUE(copybytes(buf, 2, 3).empty());
    EXPECT_EQ(concatbytes(bytes({1}), bytes({2, 3})), bytes({1, 2, 3}));
    // The bool picks the end: false puts the byte in front, true appends it.
    EXPECT_EQ(addbyte(9, bytes({1}), false), bytes({9, 1}));
    EXPECT_EQ(addbyte(9, bytes({1}), true), bytes({1, 9}));
    // Keeps the low eight bits of each code point: ā is U+0101, giving 0x01, and € is U+20AC,
    // giving 0xAC.
    EXPECT_EQ(lowbytes("Aā€"), bytes({0x41, 0x01, 0xAC}));
}

TEST(TextEncoding, WriteIntoBuffer) {
    // 0xEE marks bytes that were never written.
    TBytes buf(6, 0xEE);
    int64_t pos = 0;
    // A length of 4 writes "ab" followed by two zero bytes and moves the position by the full
    // length.
    EXPECT_TRUE(texttobuf("ab", buf, pos, 4, 0));
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(buf, bytes({0x61, 0x62, 0, 0, 0xEE, 0xEE}));
    // A length of 1 cuts the text to "a"; the last byte stays 0xEE.
    EXPECT_TRUE(texttobuf("ab", buf, pos, 1, 0));
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(buf[4], 0x61);
    EXPECT_EQ(buf[5], 0xEE);
    EXPECT_TRUE(texttobuf("", buf, pos, 4, 0));  // nothing written, position kept
    EXPECT_EQ(pos, 5);
    // With length 0 the text's own size counts, as the bytestobuf call with length 0 below shows
    // by moving three bytes. Three bytes from position 5 would pass the 6-byte buffer, so the call
    // fails and the position stays put.
    EXPECT_FALSE(texttobuf("xyz", buf, pos, 0, 0));  // would leave the buffer
    EXPECT_EQ(pos, 5);
    int64_t negative = -1;
    // A negative position is refused.
    EXPECT_FALSE(texttobuf("x", buf, negative, 1, 0));
    pos = 0;
    EXPECT_TRUE(bytestobuf(bytes({7, 8, 9}), buf, pos, 0, 0));
    EXPECT_EQ(pos, 3);
    // Empty bytes keep the position even with a length of 2, just as empty text does.
    EXPECT_TRUE(bytestobuf({}, buf, pos, 2, 0));
    EXPECT_EQ(pos, 3);
}

}  // namespace
}  // namespace pk
