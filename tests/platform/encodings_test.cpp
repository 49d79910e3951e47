/*
 * Tests conversion between UTF-8, Windows-1252 and UTF-16 byte strings, and UTF-8 validation. A
 * character with no Windows-1252 byte becomes "?", and a broken UTF-16 sequence becomes U+FFFD.
 */
#include "platform/encodings.h"

#include <gtest/gtest.h>

namespace {

TEST(Encodings, Cp1252RoundTripsEveryAssignedByte) {
    // Starts at 1, skipping the zero byte.
    for (int b = 1; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(pk::utf8ToCp1252(pk::cp1252ToUtf8(byte)), byte) << b;
    }
    EXPECT_EQ(pk::cp1252ToUtf8("\x80\xE4"), "€ä");
    EXPECT_EQ(pk::utf8ToCp1252("Ж"), "?");
}

TEST(Encodings, Utf16BothByteOrdersAndSurrogates) {
    std::string text = "Zoë \xF0\x9F\x8E\xB5";
    EXPECT_EQ(pk::utf16BytesToUtf8(pk::utf8ToUtf16Bytes(text, false), false), text);
    EXPECT_EQ(pk::utf16BytesToUtf8(pk::utf8ToUtf16Bytes(text, true), true), text);
    // A lone high surrogate (0xD800, little-endian) decodes to U+FFFD.
    EXPECT_EQ(pk::utf16BytesToUtf8(std::string("\x00\xD8", 2), false), "\xEF\xBF\xBD");
}

TEST(Encodings, MalformedUtf8IsDetectedAndReplaced) {
    EXPECT_TRUE(pk::isValidUtf8("äöü €"));
    EXPECT_FALSE(pk::isValidUtf8("\xC3"));
    EXPECT_FALSE(pk::isValidUtf8("\xE4xx"));
    // An overlong two-byte form is rejected.
    EXPECT_FALSE(pk::isValidUtf8("\xC0\xAF"));
    EXPECT_EQ(pk::utf8ToCp1252("a\xFF"
                               "b"),
              "a?b");
}

}  // namespace
