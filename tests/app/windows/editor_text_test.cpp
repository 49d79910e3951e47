// The editor's text files: decoded for the text area, and written back byte for byte in the
// form they were read in, unless the text no longer fits that form.
#include "app/editor_text.h"

#include <gtest/gtest.h>

namespace {

using pk::TextEncoding;

// Each case is decoded and checked for text, encoding, byte-order mark and CR LF, then encoded
// again from what was read; that must give back the input bytes exactly.
TEST(EditorText, ReadsEachFormAndWritesItBackUnchanged) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        TextEncoding encoding;
        bool marked;
        bool crlf;
    };
    // The UTF-16 inputs are built with an explicit length of 8 because their zero bytes would end
    // a plain literal early; empty input reads as UTF-8 with no mark and LF ends.
    const Case cases[] = {
        {"utf-8", "Größe\nzwei\n", "Größe\nzwei\n", TextEncoding::utf8, false, false},
        {"utf-8 mark crlf",
         "\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
         "e\r\nzwei",
         "Größe\nzwei", TextEncoding::utf8, true, true},
        {"windows-1252 crlf",
         "Gr\xF6\xDF"
         "e \x80\r\n",
         "Größe €\n", TextEncoding::cp1252, false, true},
        {"utf-16le mark",
         std::string("\xFF\xFE"
                     "a\0\xE4\0\n\0",
                     8),
         "aä\n", TextEncoding::utf16le, true, false},
        {"utf-16be mark crlf", std::string("\xFE\xFF\0a\0\r\0\n", 8), "a\n", TextEncoding::utf16be,
         true, true},
        {"empty", "", "", TextEncoding::utf8, false, false},
    };
    for (const Case& c : cases) {
        pk::REditorText read = pk::decodeEditorText(c.bytes);
        EXPECT_EQ(read.text, c.text) << c.name;
        EXPECT_EQ(read.form.encoding, c.encoding) << c.name;
        EXPECT_EQ(read.form.marked, c.marked) << c.name;
        EXPECT_EQ(read.form.crlf, c.crlf) << c.name;
        EXPECT_EQ(pk::encodeEditorText(read.text, read.form), c.bytes) << c.name;
    }
}

TEST(EditorText, SingleCarriageReturnsBecomeLineBreaks) {
    // Mixed ends: a lone CR and a CR LF both become "\n", and any CR sets crlf, so writing back
    // turns all three breaks, the last LF too, into CR LF.
    pk::REditorText read = pk::decodeEditorText("a\rb\r\nc\n");
    EXPECT_EQ(read.text, "a\nb\nc\n");
    EXPECT_TRUE(read.form.crlf);
    EXPECT_EQ(pk::encodeEditorText(read.text, read.form), "a\r\nb\r\nc\r\n");
}

// A Windows-1252 file is written back in that code page while every character fits, here "€" as
// its listed byte; Omega has none, so the whole text is written as UTF-8, keeping CR LF and adding
// no mark, and decoding that gives the same text.
TEST(EditorText, AnAnsiFileThatCanNoLongerHoldItsTextIsWrittenAsUtf8) {
    pk::REditorText read = pk::decodeEditorText(
        "Gr\xF6\xDF"
        "e\r\n");
    ASSERT_EQ(read.form.encoding, TextEncoding::cp1252);
    EXPECT_EQ(pk::encodeEditorText("Größe €\n", read.form),
              "Gr\xF6\xDF"
              "e \x80\r\n");
    const std::string wider = "Größe Ω\n";  // no Windows-1252 byte for Omega
    std::string written = pk::encodeEditorText(wider, read.form);
    EXPECT_EQ(written, "Größe Ω\r\n");
    EXPECT_EQ(pk::decodeEditorText(written).text, wider);  // reads back the same
}

}  // namespace
