/*
 * Tests TSimpleTag, which reads, writes and blanks the 128-byte ID3v1 block at the end of a file.
 * Files are checked against ones written by mutagen, and in the last test are read back by mutagen
 * through python3. lastBlock pulls out the final 128 bytes for byte-level checks. Files of 200
 * bytes or fewer and kinds it doesn't support are refused.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "media/filetype_unit.h"
#include "media/tag_simple_unit.h"
#include "tests/media/base/test_util.h"

namespace pk {

// Lives in pk beside RSimpleTags so gtest finds it by argument lookup and prints failed
// comparisons field by field.
void PrintTo(const RSimpleTags& t, std::ostream* os) {
    *os << "{" << t.Track << "|" << t.Title << "|" << t.Artist << "|" << t.Album << "|" << t.Year
        << "|" << t.genre << "|" << t.comment << "}";
}

namespace {

using pktest::fixture;
using pktest::readBytes;

std::vector<uint8_t> lastBlock(const std::string& file) {
    auto bytes = readBytes(file);
    // Assumes the file holds at least 128 bytes.
    return {bytes.end() - 128, bytes.end()};
}

TEST(SimpleTag, ReadsTagWrittenByMutagen) {
    TSimpleTag tag;
    ASSERT_TRUE(tag.loadfromfile(fixture("id3v1/mutagen_v1.mp3"))) << tag.error();
    EXPECT_TRUE(tag.tagPresent());
    EXPECT_EQ(tag.tagTyp(), tt_id3v1);
    EXPECT_EQ(tag.tagVers(), 1);
    EXPECT_EQ(tag.tagSize(), 128);
    EXPECT_EQ(tag.supportedtags(), (RSimpleTags{"7", "Größe", "Ärzte", "Album", "1999", "Rock",
                                                ""}));  // mutagen writes no comment

    ASSERT_TRUE(tag.loadfromfile(fixture("id3v1/Künstler – Ärger.mp3")));
    EXPECT_EQ(tag.supportedtags().Album, "Ölfeld");
    EXPECT_EQ(tag.supportedtags().genre, "Synthpop");
}

TEST(SimpleTag, ReadsTheFieldsAsTheBlockHoldsThem) {
    struct Case {
        const char* file;
        RSimpleTags expected;
    } cases[] = {
        {"id3v1/genre_148.mp3", {"0", "G148", "", "", "", "", ""}},
        {"id3v1/genre_255.mp3", {"0", "G255", "", "", "", "", ""}},
        {"id3v1/v10_comment30.mp3", {"5", "Old", "", "", "", "Blues", std::string(28, 'c')}},
        {"id3v1/field_bom_zero.mp3", {"0", "Ab", std::string("Hi\0there", 8), "", "", "Pop", ""}},
        {"id3v1/size_201.mp3", {"0", "Just enough", "", "", "", "Rock", ""}},
    };
    // Genre numbers outside the known list read as empty, a zero inside a field is kept along with
    // the bytes after it, and 201 bytes is already large enough to read.
    for (const Case& c : cases) {
        TSimpleTag tag;
        ASSERT_TRUE(tag.loadfromfile(fixture(c.file))) << c.file << tag.error();
        EXPECT_TRUE(tag.tagPresent()) << c.file;
        EXPECT_EQ(tag.supportedtags(), c.expected) << c.file;
    }
}

TEST(SimpleTag, FilesWithoutTagOrSupport) {
    TSimpleTag tag;
    ASSERT_TRUE(tag.loadfromfile(fixture("id3v1/plain.mp3")));
    EXPECT_FALSE(tag.tagPresent());
    EXPECT_EQ(tag.tagTyp(), tt_id3v1);

    pktest::TempDir dir;
    std::string flac = dir.file("x.flac");
    std::string mp3 = dir.copyFixture("id3v1/mutagen_v1.mp3");
    std::filesystem::copy_file(mp3, flac);
    // A FLAC copy of a tagged MP3 loads without error but as unsupported with empty fields, and
    // saving it fails silently and leaves the bytes alone.
    ASSERT_TRUE(tag.loadfromfile(flac));
    EXPECT_EQ(tag.tagTyp(), tt_unsupported);
    EXPECT_EQ(tag.supportedtags(), RSimpleTags());
    EXPECT_FALSE(tag.savetofile(flac));
    EXPECT_EQ(tag.error(), "");
    EXPECT_EQ(readBytes(flac), readBytes(mp3));
    // This table differs from TAdvancedTag's, since AIFF can be written here.
    EXPECT_EQ(TSimpleTag::tagsupport("a.AIFF").supportwrite, true);
    EXPECT_EQ(TSimpleTag::tagsupport("a.ogg").supportread, false);
}

TEST(SimpleTag, Errors) {
    TSimpleTag tag;
    std::string missing = "/nonexistent/x.mp3";
    EXPECT_FALSE(tag.loadfromfile(missing));
    EXPECT_EQ(tag.error(), missing + " Datei nicht gefunden");
    EXPECT_FALSE(tag.savetofile(missing));
    EXPECT_EQ(tag.error(), missing + " Datei nicht gefunden");
    EXPECT_FALSE(tag.kill(missing));

    std::string small = fixture("id3v1/size_200.mp3");
    EXPECT_FALSE(tag.loadfromfile(small));
    // The size check rejects exactly 200 bytes and names the operation in the suffix.
    EXPECT_EQ(tag.error(), small + " <= 200 Bytes! (loadfromfileid3v1)");
    pktest::TempDir dir;
    std::string copy = dir.copyFixture("id3v1/size_200.mp3");
    EXPECT_FALSE(tag.savetofile(copy));
    EXPECT_EQ(tag.error(), copy + " <= 200 Bytes! (savetofile)");
    EXPECT_EQ(readBytes(copy), readBytes(small));
}

TEST(SimpleTag, SaveAppendsOnceThenOverwrites) {
    pktest::TempDir dir;
    std::string file = dir.copyFixture("id3v1/plain.mp3", "Lied ß.mp3");
    auto original = readBytes(file);
    TSimpleTag tag;
    tag.setsupportedtags({"3/12", std::string(40, 'T'), "Ärzte", "Album", "19999", "rock", "c"});
    ASSERT_TRUE(tag.savetofile(file)) << tag.error();
    auto once = readBytes(file);
    // The first save appends a block after the untouched audio; the second finds that block and
    // overwrites it in place, so the file is unchanged.
    ASSERT_EQ(once.size(), original.size() + 128);
    EXPECT_TRUE(std::equal(original.begin(), original.end(), once.begin()));
    ASSERT_TRUE(tag.savetofile(file));
    EXPECT_EQ(readBytes(file), once);

    auto block = lastBlock(file);
    // In the ID3v1.1 layout the title holds bytes 3 to 32, so 40 Ts are cut to 30, and the artist
    // starts at 33. The year takes four bytes from 93, which cuts 19999 to 1999.
    EXPECT_EQ(std::string(block.begin() + 3, block.begin() + 33), std::string(30, 'T'));
    EXPECT_EQ(block[33], 0xC4);  // Ä in the ANSI code page
    EXPECT_EQ(std::string(block.begin() + 93, block.begin() + 97), "1999");
    // A zero at 125 marks a track number at 126, here 3 from "3/12". Byte 127 holds the genre, 17
    // for "rock", which reads back as Rock.
    EXPECT_EQ(block[125], 0);
    EXPECT_EQ(block[126], 3);
    EXPECT_EQ(block[127], 17);

    TSimpleTag back;
    ASSERT_TRUE(back.loadfromfile(file));
    EXPECT_EQ(back.supportedtags().Artist, "Ärzte");
    EXPECT_EQ(back.supportedtags().genre, "Rock");
}

TEST(SimpleTag, ZeroBlockIsReused) {
    pktest::TempDir dir;
    std::string file = dir.copyFixture("id3v1/zero_tail.mp3");
    auto size = readBytes(file).size();
    TSimpleTag tag;
    tag.supportedtags().Title = "x";
    ASSERT_TRUE(tag.savetofile(file));
    EXPECT_EQ(readBytes(file).size(), size);
}

TEST(SimpleTag, TrackAndGenreBytes) {
    struct TrackCase {
        const char* text;
        uint8_t byte;
    } tracks[] = {{"", 0},
                  {"7", 7},
                  {" 3/12", 3},
                  {"x", 0},
                  {"255", 255},
                  {"256", 0},
                  {"99999999999999999999", 0}};
    // Leading spaces are skipped and only the part before a slash counts; text, values above 255
    // and overflowing numbers all give 0.
    for (auto& c : tracks)
        EXPECT_EQ(TSimpleTag::trackbyte(c.text), c.byte) << c.text;
    struct GenreCase {
        const char* text;
        uint8_t byte;
    } genres[] = {{"", 0}, {" rock ", 17}, {"SYNTHPOP", 147}, {"Polka Punk", 255}};
    // Genre names match without regard to case or outer spaces; an empty name gives 0 and an
    // unknown one 255.
    for (auto& c : genres)
        EXPECT_EQ(TSimpleTag::genrebyte(c.text), c.byte) << c.text;
}

TEST(SimpleTag, KillBlanksTheBlockInPlace) {
    pktest::TempDir dir;
    std::string file = dir.copyFixture("id3v1/mutagen_v1.mp3");
    auto size = readBytes(file).size();
    ::chmod(file.c_str(), 0444);
    TSimpleTag tag;
    ASSERT_TRUE(tag.kill(file)) << tag.error();
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);  // write protection cleared first
    EXPECT_EQ(readBytes(file).size(), size);
    // The block stays in place with its TAG marker and all 125 other bytes zeroed.
    std::vector<uint8_t> expected(128, 0);
    expected[0] = 'T';
    expected[1] = 'A';
    expected[2] = 'G';
    EXPECT_EQ(lastBlock(file), expected);
}

TEST(SimpleTag, WrittenTagReadByMutagen) {
    pktest::TempDir dir;
    std::string file = dir.copyFixture("id3v1/plain.mp3");
    TSimpleTag tag;
    tag.setsupportedtags({"9", "Grüße", "Band", "Platte", "2020", "Jazz", "Notiz"});
    ASSERT_TRUE(tag.savetofile(file));
    // mutagen reads the ID3v1 block into ID3v2 frame names, so the fields come back as TIT2, TPE1
    // and so on, and the umlauts must survive the ANSI code page.
    std::string script =
        "import sys\nfrom mutagen.id3 import ID3\nt = ID3(sys.argv[1])\n"
        "print('|'.join(str(t[k]) for k in ['TIT2','TPE1','TALB','TDRC','TRCK','TCON']))\n"
        "print(t.getall('COMM')[0].text[0])\n";
    int status = -1;
    // Needs python3 with mutagen at /usr/bin/python3; the test fails when the script exits
    // non-zero.
    std::string out = pktest::runProgram({"/usr/bin/python3", "-c", script, file}, &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out, "Grüße|Band|Platte|2020|9|Jazz\nNotiz\n");
}

}  // namespace
}  // namespace pk
