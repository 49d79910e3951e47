/*
 * Tests the extension lists and matcher of the file-type unit, plus helpers from the tag toolbox.
 * The toolbox helpers covered are tag-type labels with size units, the genre and picture-type
 * tables, byte and synchsafe integer packing, text cleaning, and minute:second formatting. The
 * lists are process-wide, and initfiletypes changes them, so the FileTypes fixture resets them
 * with empty extras before and after each test.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "media/filetype_unit.h"
#include "media/tag_toolbox_unit.h"

namespace pk {
namespace {

class FileTypes : public ::testing::Test {
  protected:
    void SetUp() override { initfiletypes("", "", ""); }
    void TearDown() override { initfiletypes("", "", ""); }
};

// The key is the text from the last dot, trimmed and upper-cased, looked up with a trailing comma.
// For example, "a.fla" gives ".FLA,", which is not an entry of the FLAC list, while ".MP3(D)" is
// one of the MP3 entries.
TEST_F(FileTypes, MatchesByLastExtension) {
    struct Case {
        const char* file;
        const std::string* list;
        bool expected;
    } cases[] = {
        {"C:\\Musik\\a.flac", &ext_flac, true},
        {"C:\\Musik\\a.fla", &ext_flac, false},
        {"/musik/song.Mp3", &ext_mp3, true},
        {"/musik/song.mp3(d)", &ext_mp3, true},
        {"/musik/song", &ext_mp3, false},
        {"/musik/v1.0/song", &ext_mp3, false},  // the key holds the separator
        {"x.tiff", &ext_picture, true},
        {"x.tif", &ext_picture, true},
        {"x.mp4", &ext_audio, true},
        {"x.mp4", &ext_video, true},
        {"x.wmv", &ext_audio, false},
        {"a.b.MID", &ext_midi, true},
        {"x. mp3", &ext_mp3, true},  // blanks around the extension are trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkext(c.file, *c.list), c.expected) << c.file;
    // An empty list accepts any file name.
    EXPECT_TRUE(checkext("anything", ""));
}

TEST_F(FileTypes, BuiltInListsInOrder) {
    // The lists are upper case, and every entry ends in a comma, so a lookup of ".X," cannot match
    // just part of an entry.
    EXPECT_EQ(ext_mp3, ".MP3,.MP3(D),");
    EXPECT_EQ(ext_midi, ".MID,.MIDI,.RMI,.KAR,.MIZ,");
    EXPECT_EQ(ext_video,
              ".NSV,.MPG,.MPEG,.M2V,.AVI,.ASF,.WMV,.DIVX,.VIDX,.MKV,.MP4,.M4V,.MOV,"
              ".FLV,.WEBM,");
    EXPECT_EQ(ext_picture, ".GIF,.PNG,.JPG,.JPEG,.BMP,.ICO,.EMF,.WMF,.TIF,.TIFF,");
    EXPECT_TRUE(ext_audio.starts_with(".MP3,.MP3(D),.MP2,.MP1,"));
    EXPECT_TRUE(ext_audio.ends_with(".W64,.FLAC,.OPOS,"));
}

// Extras are trimmed, upper-cased and appended to the built-in list, each with a comma. Repeating
// the call rebuilds from the built-in list instead of appending again.
TEST_F(FileTypes, ExtraEntriesMergeWithoutAccumulating) {
    std::string builtIn = ext_audio;
    initfiletypes(" .ape,.wv", ".ogv,", "");
    EXPECT_EQ(ext_audio, builtIn + ".APE,.WV,");
    EXPECT_TRUE(checkext("x.wv", ext_audio));
    EXPECT_TRUE(checkext("x.OGV", ext_video));
    std::string once = ext_audio;
    initfiletypes(" .ape,.wv", ".ogv,", "");
    EXPECT_EQ(ext_audio, once);

    initfiletypes("ape", "", "");
    EXPECT_EQ(ext_audio, builtIn + "APE,");
    // The entry "APE," has no dot, and every key starts with one, so nothing matches it.
    EXPECT_FALSE(checkext("x.ape", ext_audio));  // an entry without dot never matches
}

TEST(TagToolbox, TagTypeText) {
    // The C numeric locale keeps the decimal point a dot in the sizes below.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(tagtypetext(tt_unsupported, 3, 100), "-");
    EXPECT_EQ(tagtypetext(tt_flac, 0, 0), "Flac");
    EXPECT_EQ(tagtypetext(tt_id3v1, 1, 128), "ID3v1.1 (128 Bytes)");
    EXPECT_EQ(tagtypetext(tt_id3v2, 4, 1024), "ID3v2.4 (1024 Bytes)");
    // Up to 1024 bytes the size is shown in bytes. Above that it is shown in kB with two decimals,
    // still kB at exactly 1048576 (1024.00 kB), and MB one byte later.
    EXPECT_EQ(tagtypetext(tt_id3v2, 3, 1025), "ID3v2.3 (1.00 kB)");
    EXPECT_EQ(tagtypetext(tt_id3v2, 3, 4096), "ID3v2.3 (4.00 kB)");
    EXPECT_EQ(tagtypetext(tt_wma, 0, 1048576), "WMA (1024.00 kB)");
    EXPECT_EQ(tagtypetext(tt_wav, 0, 1048577), "WAV (1.00 MB)");
}

TEST(TagToolbox, GenreAndPictureLists) {
    EXPECT_EQ(genrelist()[0], "Blues");
    EXPECT_EQ(genrelist()[17], "Rock");
    EXPECT_EQ(genrelist()[79], "Hard Rock");
    EXPECT_EQ(genrelist()[147], "Synthpop");
    auto sorted = sortedgenres();
    ASSERT_EQ(sorted.size(), 148u);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    // The sort uses code units, so all capitals come before lower case, and the sort works on a
    // copy.
    EXPECT_EQ(sorted.front(), "A capella");  // code-unit order: capitals before lower case
    EXPECT_EQ(genrelist()[0], "Blues");      // the table itself unchanged
    EXPECT_EQ(picturetypetext(3), "Cover (front)");
    EXPECT_EQ(picturetypetext(20), "Publisher/Studio logotype");
    EXPECT_EQ(picturetypetext(21), "Other");
    EXPECT_EQ(lastcovertype, 3);
}

TEST(TagToolbox, Integers) {
    // The top bit of the first byte is dropped: 0xFF becomes 0x7F.
    EXPECT_EQ(bytes2int31(0xFF, 0x01, 0x02, 0x03), 0x7F010203);
    EXPECT_EQ(bytes2int31(0, 0x01, 0x02, 0x03), 0x010203);
    EXPECT_EQ(int2bytes(0x01020304u), (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(bytes2word(0x12, 0x34), 0x1234);
    // Synchsafe bytes carry 7 bits each: 0x02 << 7 | 0x01 = 257.
    EXPECT_EQ(synchsafe2int(0x00, 0x00, 0x02, 0x01), 257);
    EXPECT_EQ(synchsafe2int(0xFF, 0xFF, 0xFF, 0xFF), 0x0FFFFFFF);
    EXPECT_EQ(int2synchsafe(257), (std::array<uint8_t, 4>{0, 0, 2, 1}));
    EXPECT_EQ(int2synchsafe(0xF0000001u),
              (std::array<uint8_t, 4>{0, 0, 0, 1}));  // bits 28+ dropped
    // Every value that fits in 28 bits survives the round trip, including 0x0FFFFFFF.
    for (uint32_t v : {0u, 127u, 128u, 16383u, 0x0FFFFFFFu}) {
        auto b = int2synchsafe(v);
        EXPECT_EQ(uint32_t(synchsafe2int(b[0], b[1], b[2], b[3])), v);
    }
}

TEST(TagToolbox, TextsAndDurations) {
    // Without line keeping, control characters, including tabs and line breaks, and outer blanks
    // are removed. With it, inner CR LF stays, but the trailing newline and leading blank go.
    EXPECT_EQ(cleantext("  a\tb\r\nc\x01 ", false), "abc");
    EXPECT_EQ(cleantext(" a\r\nb\n", true), "a\r\nb");
    EXPECT_EQ(sec2mmss(187), "03:07");
    // Minutes are not folded into hours: 6005 seconds give 100:05.
    EXPECT_EQ(sec2mmss(6005), "100:05");
    // Halves go to the even second: 59.5 becomes 60 (01:00) and 58.5 becomes 58.
    EXPECT_EQ(sec2mmss(59.5), "01:00");
    EXPECT_EQ(sec2mmss(58.5), "00:58");
    EXPECT_EQ(sec2mmss(0), "00:00");
}

}  // namespace
}  // namespace pk
