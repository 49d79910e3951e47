/*
 * Tests text helpers: upper-casing that changes only ASCII letters and German umlauts, trimming of
 * control characters and blanks, rounding half to even, and the UTF-16 length of UTF-8 text.
 */
#include "platform/textrules.h"

#include <gtest/gtest.h>

namespace {

TEST(TextRules, UpperSystemChangesOnlyAsciiLettersAndUmlauts) {
    EXPECT_EQ(pk::upperSystem("tray"), "TRAY");
    // ß and accented letters stay as they are.
    EXPECT_EQ(pk::upperSystem("äöü straße éà"), "ÄÖÜ STRAßE éà");
    EXPECT_EQ(pk::upperSystem("/noIndex"), "/NOINDEX");
}

TEST(TextRules, TrimRemovesControlCharactersAndBlanks) {
    // The control character \x01 is trimmed like a blank.
    EXPECT_EQ(pk::trim(" \t\r\n abc \x01"), "abc");
    EXPECT_EQ(pk::trimLeft("  a "), "a ");
    EXPECT_EQ(pk::trimRight("  a "), "  a");
    EXPECT_EQ(pk::trim("   "), "");
}

TEST(TextRules, RoundHalfEven) {
    struct Case {
        double in;
        int64_t out;
    };
    // Ties go to the even neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2); other values round to the
    // nearest integer.
    for (Case c : {Case{0.5, 0},
                   {1.5, 2},
                   {2.5, 2},
                   {3.5, 4},
                   {-2.5, -2},
                   {-1.5, -2},
                   {2.4999, 2},
                   {2.5001, 3},
                   {-0.4, 0},
                   {127.5, 128}}) {
        EXPECT_EQ(pk::roundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(TextRules, Utf16LengthCountsSurrogatePairsTwice) {
    EXPECT_EQ(pk::utf16Length("aä€"), 3u);
    // A four-byte character is a surrogate pair and counts 2.
    EXPECT_EQ(pk::utf16Length("\xF0\x9F\x8E\xB5"), 2u);
}

}  // namespace
