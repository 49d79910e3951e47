/*
 * Tests for the text file writer and reader. The writer starts each new file with the UTF-8 byte
 * order mark and ends every line with CR LF; appending to an existing file writes no second mark.
 * The reader refuses any file that does not begin with that mark, giving an error text and
 * behaving like an empty file. It splits lines on CR LF, LF or a lone CR, replaces invalid UTF-8
 * with U+FFFD, and keeps lines whole across its 64 KiB read blocks.
 */
#include "lists/TextFile_unit.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

using pk::testing::readBytes;
using pk::testing::TempFolder;
using pk::testing::writeBytes;

// Reads lines until EndOfFile. A reader that failed to open reports end of file at once, so the
// result is then an empty list.
std::vector<std::string> readAll(const std::string& path) {
    pk::TTextFileReader reader(path);
    EXPECT_TRUE(reader.isopen()) << reader.error();
    std::vector<std::string> lines;
    while (!reader.EndOfFile())
        lines.push_back(reader.ReadLine());
    return lines;
}

TEST(TextFile, WriterStartsWithTheMarkAndEndsLinesWithCrLf) {
    TempFolder dir;
    const std::string path = dir.file("Wiedergabe_Grüße.m3u");
    {
        // The writer lives in its own block so its destructor closes the file before the bytes are
        // read back.
        pk::TTextFileWriter writer(path, false);
        ASSERT_TRUE(writer.isopen());
        EXPECT_TRUE(writer.WriteLine("#EXTM3U"));
        EXPECT_TRUE(writer.WriteLine(""));
        EXPECT_TRUE(writer.WriteLine("/musik/Björk/Jóga.mp3"));
    }
    EXPECT_EQ(readBytes(path), "\xEF\xBB\xBF#EXTM3U\r\n\r\n/musik/Björk/Jóga.mp3\r\n");
    EXPECT_EQ(readAll(path), (std::vector<std::string>{"#EXTM3U", "", "/musik/Björk/Jóga.mp3"}));
}

TEST(TextFile, AppendingWritesNoSecondMark) {
    TempFolder dir;
    const std::string path = dir.file("liste.txt");
    // Each temporary writer closes at the end of its statement; the first call creates the file
    // and so writes the mark.
    pk::TTextFileWriter(path, true).WriteLine("neu");  // a new file still gets its mark
    pk::TTextFileWriter(path, true).WriteLine("dazu");
    EXPECT_EQ(readBytes(path), "\xEF\xBB\xBFneu\r\ndazu\r\n");
    // Opening with false replaces the contents, and the mark is written again.
    pk::TTextFileWriter(path, false).WriteLine("ersetzt");
    EXPECT_EQ(readBytes(path),
              "\xEF\xBB\xBF"
              "ersetzt\r\n");
}

TEST(TextFile, ReaderRefusesFilesWithoutTheMark) {
    TempFolder dir;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // An empty file, a partial mark and a UTF-16 mark are all refused in the same way as a file
    // with no mark.
    const Case cases[] = {{"ohne.txt", "#EXTM3U\r\n"},
                          {"leer.txt", ""},
                          {"kurz.txt", "\xEF\xBB"},
                          {"utf16.txt", "\xFF\xFE#\0"}};
    for (const Case& c : cases) {
        writeBytes(dir.file(c.name), c.bytes);
        pk::TTextFileReader reader(dir.file(c.name));
        EXPECT_FALSE(reader.isopen());
        EXPECT_EQ(reader.error(), "Datei " + dir.file(c.name) +
                                      " hat eine falsche Zeichenkodierung und kann daher nicht "
                                      "geladen werden!");
        EXPECT_TRUE(reader.EndOfFile());
        EXPECT_EQ(reader.ReadLine(), "");
    }
    pk::TTextFileReader missing(dir.file("fehlt.txt"));
    EXPECT_EQ(missing.error(), "Datei " + dir.file("fehlt.txt") + " kann nicht geöffnet werden!");
    // A writer whose folder does not exist fails to open, and WriteLine then returns false.
    pk::TTextFileWriter unwritable(dir.file("fehlt/x.txt"), false);
    EXPECT_FALSE(unwritable.isopen());
    EXPECT_FALSE(unwritable.WriteLine("x"));
}

TEST(TextFile, ReaderSplitsEveryKindOfLineEnd) {
    TempFolder dir;
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> lines;
    };
    // A final line with no line end still counts, while a trailing CR LF adds no empty line.
    // "\r\n\n\r" gives three empty lines. A stray 0xC3 and a 0xFF each become U+FFFD.
    const Case cases[] = {
        {"nur Marke", "", {}},
        {"ohne Ende", "a", {"a"}},
        {"gemischt", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
        {"Leerzeilen", "\r\n\n\r", {"", "", ""}},
        {"kaputtes UTF-8", "x\xC3(y\xFF\n", {"x\xEF\xBF\xBD(y\xEF\xBF\xBD"}},
    };
    for (const Case& c : cases) {
        writeBytes(dir.file("t.txt"), "\xEF\xBB\xBF" + c.body);
        EXPECT_EQ(readAll(dir.file("t.txt")), c.lines) << c.name;
    }
}

TEST(TextFile, LinesAcrossTheReadBufferStayWhole) {
    TempFolder dir;
    // CR LF split by the 64 KiB read block, then a line far longer than the block.
    std::string first(65536 - 3 - 1, 'a');
    // At 200000 bytes, this line spans several read blocks.
    std::string longLine(200000, 'b');
    writeBytes(dir.file("t.txt"), "\xEF\xBB\xBF" + first + "\r\n" + longLine + "\r\nende");
    EXPECT_EQ(readAll(dir.file("t.txt")), (std::vector<std::string>{first, longLine, "ende"}));
}

}  // namespace
