/*
 * Checks the text and path helpers behind the tags: German upper-casing, word splitting, time
 * strings, file and folder names, album folder guessing and cover lookup near a song.
 */
#include <gtest/gtest.h>

#include "media/tag_adapter_unit.h"
#include "tests/media/base/test_util.h"

namespace pk {
namespace {

TEST(TagAdapter, UpperCaseAndWords) {
    // Only German letters are raised: ß stays as it is and so does é.
    EXPECT_EQ(toupperde("straße"), "STRAßE");
    EXPECT_EQ(toupperde("Öl"), "ÖL");
    EXPECT_EQ(toupperde("é"), "é");
    // The list is filled first to show that splitwords overwrites from the front, puts one empty
    // entry after the last word and leaves later entries alone; an empty list grows instead.
    std::vector<std::string> list = {"x", "x", "x", "x", "x"};
    splitwords("  die  ärzte live ", list);
    EXPECT_EQ(list, (std::vector<std::string>{"DIE", "ÄRZTE", "LIVE", "", "x"}));
    std::vector<std::string> empty;
    splitwords("   ", empty);
    EXPECT_EQ(empty, std::vector<std::string>{""});
}

TEST(TagAdapter, TimeText) {
    // The flag picks the unit, false for seconds and true for milliseconds. So 205500 ms is 205.5
    // s, shown as 00:03:25:50 with hundredths last, and 999 ms truncates to 99 hundredths.
    // Negatives give zero, and the hour field widens past 99.
    EXPECT_EQ(timetext(0, false), "00:00:00:00");
    EXPECT_EQ(timetext(-5, true), "00:00:00:00");
    EXPECT_EQ(timetext(3600, false), "01:00:00:00");
    EXPECT_EQ(timetext(360000, false), "100:00:00:00");
    EXPECT_EQ(timetext(205500, true), "00:03:25:50");
    EXPECT_EQ(timetext(999, true), "00:00:00:99");
}

TEST(TagAdapter, NamesAndFolders) {
    EXPECT_EQ(filetitle("/m/a.b.mp3"), "a.b");
    EXPECT_EQ(filetitle("C:\\m\\Lied"), "Lied");
    EXPECT_EQ(folderof("/m/x/a.mp3"), "/m/x");
    EXPECT_EQ(folderof("C:\\m\\a.mp3"), "C:\\m");
    EXPECT_EQ(filenameof("/m/x/ a.mp3"), "a.mp3");
    EXPECT_EQ(safefilename("AC/DC: Live?", '_'), "AC_DC_ Live_");
    EXPECT_EQ(safefilename(".hidden.", '_'), "_hidden_");
    // The control byte is dropped, each other forbidden character becomes one replacement, and
    // outer spaces are trimmed.
    EXPECT_EQ(safefilename(" a\x01<b>|\"c\\* ", '-'), "a-b---c--");
}

TEST(TagAdapter, AlbumFolder) {
    struct Case {
        const char* file;
        const char* album;
    } cases[] = {
        {"C:\\Musik\\Album\\CD1\\01.mp3", "Album"},
        {"C:\\Musik\\Album\\01.mp3", "Album"},
        {"D:\\Pop\\Best Of\\Disc 2\\x.mp3", "Best Of"},
        {"D:\\Pop\\CDs\\x.mp3", "Pop"},
        {"/musik/Album/disk2/x.mp3", "Album"},
        {"C:\\x.mp3", ""},
        {"/x.mp3", ""},
        {"/musik/ Album /x.mp3", "Album"},
    };
    // A disc folder such as CD1, Disc 2, disk2 or CDs is skipped and the folder above it is named.
    // A file at the root gives an empty name, and spaces round a name are trimmed.
    for (const Case& c : cases)
        EXPECT_EQ(albumfolder(c.file), c.album) << c.file;
    EXPECT_TRUE(isdiscfolder("cd 2"));
    EXPECT_TRUE(isdiscfolder("DISK2"));
    EXPECT_FALSE(isdiscfolder("Dis"));
    EXPECT_FALSE(isdiscfolder("C"));
}

TEST(TagAdapter, FindCover) {
    pktest::TempDir dir;
    auto album = dir.path() / "Größte Hits";
    std::filesystem::create_directories(album / "CD1");
    dir.copyFixture("mp3/covers/front.jpg", "Größte Hits/front.jpg");
    dir.copyFixture("mp3/covers/front.png", "Größte Hits/back.png");
    std::string song = (album / "CD1" / "01.mp3").string();
    std::string albumSong = (album / "02.mp3").string();

    EXPECT_EQ(findcover(albumSong, ""), (album / "back.png").string());  // PNG comes first
    EXPECT_EQ(findcover(song, ""), (album / "back.png").string());       // above the disc folder
    EXPECT_EQ(findcover(song, " front.jpg "), (album / "front.jpg").string());
    EXPECT_EQ(findcover(song, "*.JPG"), (album / "front.jpg").string());  // letter case ignored
    EXPECT_EQ(findcover(song, "none.png"), "");
    EXPECT_EQ(findcoverinfolder("", ""), "");

    // An empty picture counts as no cover, so this folder still reports none.
    pktest::writeBytes((album / "CD1" / "a.png").string(), {});  // empty: skipped
    EXPECT_EQ(findcoverinfolder("", (album / "CD1").string()), "");
    dir.copyFixture("mp3/covers/back.bmp", "Größte Hits/CD1/z.bmp");
    // A picture in the song's own folder wins over the one above the disc folder.
    EXPECT_EQ(findcover(song, ""), (album / "CD1" / "z.bmp").string());
}

}  // namespace
}  // namespace pk
