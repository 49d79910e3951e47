/*
 * Table-driven tests of decodeTextBytes, which turns file bytes into UTF-8 guided by the
 * byte-order mark. A leading mark is dropped and picks the encoding. Unmarked text is UTF-8 when
 * valid, else Windows-1252, judged for the whole text or line by line as RTextRules chooses. It
 * also tests leadingMark, byteOrderMark and decodeAs, which decodes in a named encoding and keeps
 * any mark as a character.
 */
#include "platform/textdecode.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

// A byte string literal with its zero bytes.
template <size_t N>
std::string bytes(const char (&literal)[N]) {
    // N - 1 drops only the terminator, so embedded zero bytes survive where a plain const char*
    // would stop at the first one.
    return std::string(literal, N - 1);
}

// Fields not named keep RTextRules' defaults.
const RTextRules keepMarkedUtf8{.markedUtf8 = RTextRules::MarkedUtf8::keep};
const RTextRules noUtf16Marks{.utf16Marks = false};
const RTextRules eachLine{.markedUtf8 = RTextRules::MarkedUtf8::asUnmarked,
                          .unmarked = RTextRules::Unmarked::utf8OrCp1252EachLine};
const RTextRules ansiUnmarked{.unmarked = RTextRules::Unmarked::cp1252};

TEST(TextDecode, MarksAndFallbacks) {
    struct Case {
        const char* name;
        std::string in;
        RTextRules rules;
        std::string text;
    };
    const std::string notes = "\xF0\x9F\x8E\xB5";  // U+1F3B5, a surrogate pair in UTF-16
    const std::string replacement = "\xEF\xBF\xBD";
    // Only the first mark is stripped, and an odd trailing UTF-16 byte is dropped. By default
    // malformed marked UTF-8 is repaired with U+FFFD. eachLine treats marked text as unmarked, so
    // a bad line falls back to Windows-1252. Otherwise one invalid line makes the whole text
    // Windows-1252, garbling its valid UTF-8 lines. Line breaks of each kind are kept.
    const Case cases[] = {
        {"empty", "", {}, ""},
        {"empty, each line", "", eachLine, ""},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", {}, ""},
        {"UTF-16 LE mark alone", "\xFF\xFE", {}, ""},
        {"UTF-16 BE mark alone", "\xFE\xFF", {}, ""},
        {"UTF-8 mark", "\xEF\xBB\xBFK\xC3\xB6ln", {}, "Köln"},
        {"UTF-8 mark, later marks stay", "\xEF\xBB\xBF\xEF\xBB\xBFx", {}, "\xEF\xBB\xBFx"},
        {"UTF-8 mark, malformed repaired", "\xEF\xBB\xBFM\xE4nner", {}, "M" + replacement + "nner"},
        {"UTF-8 mark, malformed kept", "\xEF\xBB\xBFM\xE4nner", keepMarkedUtf8, "M\xE4nner"},
        {"UTF-8 mark, malformed as ANSI", "\xEF\xBB\xBFM\xE4nner", eachLine, "Männer"},
        {"UTF-8 mark under the ANSI rule", "\xEF\xBB\xBF\xC3\xA4", ansiUnmarked, "ä"},
        {"UTF-16 LE", bytes("\xFF\xFEz\0\xE4\0"), {}, "zä"},
        {"UTF-16 BE", bytes("\xFE\xFF\0z\0\xE4"), {}, "zä"},
        {"UTF-16 LE surrogates", bytes("\xFF\xFE\x3C\xD8\xB5\xDF"), {}, notes},
        {"UTF-16 BE surrogates", bytes("\xFE\xFF\xD8\x3C\xDF\xB5"), {}, notes},
        {"UTF-16 unpaired surrogate", bytes("\xFF\xFE\x3C\xD8z\0"), {}, replacement + "z"},
        {"UTF-16 LE odd byte count", bytes("\xFF\xFEz\0y"), {}, "z"},
        {"UTF-16 BE odd byte count", bytes("\xFE\xFF\0z\0"), {}, "z"},
        {"UTF-16 marks off", bytes("\xFF\xFEz\0"), noUtf16Marks, bytes("ÿþz\0")},
        {"UTF-16 mark, each line", bytes("\xFE\xFF\0\xE4\0\r\0\n\0z"), eachLine, "ä\r\nz"},
        {"UTF-8 without mark", "K\xC3\xB6ln", {}, "Köln"},
        {"UTF-8 without mark, ANSI rule", "K\xC3\xB6ln", ansiUnmarked, "KÃ¶ln"},
        {"Windows-1252", "K\xF6ln \x80", {}, "Köln €"},
        {"Windows-1252 decides the whole text",
         "M\xC3\xA4nner\r\nM\xE4nner",
         {},
         "MÃ¤nner\r\nMänner"},
        {"Windows-1252 decides one line", "M\xC3\xA4nner\r\nM\xE4nner\rx", eachLine,
         "Männer\r\nMänner\rx"},
        {"UTF-8 mark, lines judged alone", "\xEF\xBB\xBF\xC3\xA4\n\xE4", eachLine, "ä\nä"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeTextBytes(c.in, c.rules), c.text) << c.name;
    }
}

TEST(TextDecode, MarkBytesAndNamedEncodings) {
    for (TextEncoding e : {TextEncoding::utf8, TextEncoding::utf16le, TextEncoding::utf16be}) {
        EXPECT_EQ(leadingMark(std::string(byteOrderMark(e)) + "x"), e);
    }
    EXPECT_EQ(byteOrderMark(TextEncoding::cp1252), "");
    // A mark cut short, or one not at the start, is no mark.
    EXPECT_FALSE(leadingMark("\xEF\xBB"));  // a mark cut short
    EXPECT_FALSE(leadingMark("x\xEF\xBB\xBF"));
    // A named encoding skips nothing: the mark stays a character.
    EXPECT_EQ(decodeAs(bytes("\xFE\xFF\0z"), TextEncoding::utf16be), "\xEF\xBB\xBFz");
    EXPECT_EQ(decodeAs("\xEF\xBB\xBF", TextEncoding::cp1252), "ï»¿");
    // Under a named UTF-8 decode, an invalid byte becomes U+FFFD.
    EXPECT_EQ(decodeAs("\xC3\xA4\xE4", TextEncoding::utf8), "ä\xEF\xBF\xBD");
}

}  // namespace
}  // namespace pk
