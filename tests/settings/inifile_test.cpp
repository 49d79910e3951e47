/*
 * Checks the INI reader and writer. It parses raw bytes in several encodings, looks up sections
 * and keys in any letter case, and reads integers and booleans with fallbacks. It also checks
 * writes that edit the text in place, and saving to disk through or over symbolic links. Each test
 * parses or builds an IniFile, changes it, and compares text(), the looked-up values or the bytes
 * on disk.
 */
#include "settings/inifile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

using pk::IniFile;
using pk::testing::readBytes;
using pk::testing::TempFolder;
using pk::testing::writeBytes;

TEST(IniFile, FindsSectionsAndKeysWithoutLetterCaseAndTrimsValues) {
    IniFile ini = IniFile::parse(
        "; Kommentar\r\n[KONFIG]\r\n  WM_Pause1 =  40046  \nAKTUELL=Meine = Musik\r"
        "aktuell=zweiter\n\n[Form_Mainform]\nTOP=12\n");
    EXPECT_EQ(ini.find("konfig", "wm_pause1"), "40046");
    EXPECT_EQ(ini.find("KONFIG", "Aktuell"), "Meine = Musik");  // the first of two wins
    EXPECT_EQ(ini.readInteger("FORM_MAINFORM", "top", 0), 12);
    // A key is found only in its own section.
    EXPECT_FALSE(ini.find("KONFIG", "TOP").has_value());
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"KONFIG", "Form_Mainform"}));
    // keys() keeps the file's spelling and order, duplicates included.
    EXPECT_EQ(ini.keys("konfig"), (std::vector<std::string>{"WM_Pause1", "AKTUELL", "aktuell"}));
}

TEST(IniFile, StrayLinesAreTheTextOfASectionThatIsNoEntry) {
    IniFile ini = IniFile::parse("[DO]\nCMD=X\n  \n; Notiz\nRest ohne Zeichen\n=leer\n[B]\nauch\n");
    // Blank lines and ';' comments are neither entries nor stray lines; a line without '=' or with
    // an empty key is stray.
    EXPECT_EQ(ini.strayLines("do"), (std::vector<std::string>{"Rest ohne Zeichen", "=leer"}));
    EXPECT_EQ(ini.strayLines("B"), std::vector<std::string>{"auch"});
    // An unknown section has no stray lines.
    EXPECT_TRUE(ini.strayLines("fehlt").empty());
}

TEST(IniFile, DecodesByteOrderMarksAndFallsBackToWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"utf8", "[A]\nk=M\xC3\xBCller\n"},
        {"utf8 bom", "\xEF\xBB\xBF[A]\nk=M\xC3\xBCller\n"},
        {"cp1252", "[A]\nk=M\xFCller\n"},
        {"utf16le", std::string("\xFF\xFE[\0A\0]\0\n\0k\0=\0M\0\xFC\0l\0l\0e\0r\0", 26)},
        {"utf16be", std::string("\xFE\xFF\0[\0A\0]\0\n\0k\0=\0M\0\xFC\0l\0l\0e\0r", 26)},
    };
    for (const Case& c : cases) {
        // Every encoding must yield the same value, with the section and key asked for in other
        // letter case.
        EXPECT_EQ(IniFile::parse(c.bytes).find("a", "K"), "Müller") << c.name;
    }
}

// A mark that begins the written text would read back as the file's own and be dropped.
TEST(IniFile, MarksAtTheStartAreDroppedAlsoRepeatedOrBehindBlanks) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF\xEF\xBB\xBFk=v\n", "k=v\n"},
        {"\xEF\xBB\xBF\t\t\xEF\xBB\xBFk=v\n[A]\n", "k=v\n[A]\n"},
        {"  \xEF\xBB\xBF \xEF\xBB\xBF; Notiz\n\xEF\xBB\xBFk=v\n", "   ; Notiz\n\xEF\xBB\xBFk=v\n"},
    };
    // Marks are dropped even when repeated or behind tabs and spaces, but the blanks before them
    // stay and a mark that starts a later line is kept; parsing text() again must change nothing.
    for (const Case& c : cases) {
        const std::string text = IniFile::parse(c.bytes).text();
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(IniFile::parse(text).text(), text);
    }
}

TEST(IniFile, IntegersAndBooleans) {
    struct Case {
        const char* value;
        int32_t integer;  // with fallback 7
        bool boolean;     // with fallback true
    };
    // Integers need decimal digits with at most one sign, surrounding blanks allowed, inside the
    // int32 range; anything else gives the fallback 7, so one past the maximum fails. For booleans
    // only "0" gives false here.
    const Case cases[] = {
        {"0", 0, false},         {"1", 1, true},
        {" -3 ", -3, true},      {"+5", 5, true},
        {"abc", 7, true},        {"", 7, true},
        {"12x", 7, true},        {"2147483647", 2147483647, true},
        {"2147483648", 7, true}, {"-2147483648", INT32_MIN, true},
        {"--1", 7, true},        {"+-1", 7, true},
        {"0x10", 7, true},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ini.writeString("S", "k", c.value);
        EXPECT_EQ(ini.readInteger("S", "K", 7), c.integer) << c.value;
        EXPECT_EQ(ini.readBool("S", "K", true), c.boolean) << c.value;
    }
    IniFile empty;
    // A missing key always yields the caller's fallback.
    EXPECT_FALSE(empty.readBool("S", "k", false));
    EXPECT_EQ(empty.readString("S", "k", "vorgabe"), "vorgabe");
}

TEST(IniFile, WritingKeepsEverythingElseInPlace) {
    IniFile ini =
        IniFile::parse("; oben\n[KONFIG]\nAlpha=1\n; notiz\nunverstanden\n\n[FORM_X]\nTOP=3\n");
    ini.writeString("konfig", "ALPHA", "2");
    ini.writeInteger("KONFIG", "Beta", 5);
    ini.writeBool("Neu", "flag", true);
    // A changed key keeps its line and spelling, a new key goes after the section's last line
    // before its blank line, and a new section is appended behind a blank line.
    EXPECT_EQ(ini.text(),
              "; oben\n[KONFIG]\nAlpha=2\n; notiz\nunverstanden\nBeta=5\n\n[FORM_X]\nTOP=3\n\n"
              "[Neu]\nflag=1\n");
}

TEST(IniFile, WrittenTextCannotAddLinesKeysOrSections) {
    IniFile ini;
    // The explicit length keeps the embedded zero byte in the value.
    ini.writeString("KONFIG", "suchbegriff1", std::string("a\r\n[BOESE]\nx=1\0y", 16));
    ini.writeString("KONFIG", "[schl=ssel", "wert");
    IniFile reread = IniFile::parse(ini.text());
    EXPECT_EQ(reread.sectionNames(), std::vector<std::string>{"KONFIG"});
    // Each line break byte and the zero byte become one space, so "\r\n" gives two, and the
    // injected section stays inside the value.
    EXPECT_EQ(reread.find("KONFIG", "suchbegriff1"), "a  [BOESE] x=1 y");
    // In a key, '[' is dropped and '=' becomes a space.
    EXPECT_EQ(reread.keys("KONFIG"), (std::vector<std::string>{"suchbegriff1", "schl ssel"}));
}

TEST(IniFile, SaveAndLoadThroughTheFileSystem) {
    TempFolder dir;
    const std::string path = dir.file("Plattenkiste.INI");
    IniFile ini;
    ASSERT_TRUE(ini.load(path));  // missing: empty
    ini.writeString("KONFIG", "AKTUELL", "Hörbücher");
    ASSERT_TRUE(ini.save(path));
    // The saved bytes are exactly the text, with no leading mark.
    EXPECT_EQ(readBytes(path), "[KONFIG]\nAKTUELL=Hörbücher\n");
    chmod(path.c_str(), 0600);
    ini.writeString("KONFIG", "AKTUELL", "Jazz");
    ASSERT_TRUE(ini.save(path));
    struct stat st {};
    stat(path.c_str(), &st);
    // Saving over an existing file keeps its permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    IniFile reread;
    ASSERT_TRUE(reread.load(path));
    EXPECT_EQ(reread.find("KONFIG", "AKTUELL"), "Jazz");
    // Only the INI is left in the folder, so saving leaves no extra file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(IniFile, SaveFollowsASymbolicLink) {
    TempFolder dir;
    writeBytes(dir.file("echt.ini"), "[A]\n");
    std::filesystem::create_symlink(dir.file("echt.ini"), dir.file("link.ini"));
    IniFile ini;
    ASSERT_TRUE(ini.load(dir.file("link.ini")));
    ini.writeString("A", "k", "v");
    ASSERT_TRUE(ini.save(dir.file("link.ini")));
    // By default the link stays in place and its target receives the text.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.ini")));
    EXPECT_EQ(readBytes(dir.file("echt.ini")), "[A]\nk=v\n");
}

TEST(IniFile, SaveCanReplaceALinkInsteadOfWritingThroughIt) {
    TempFolder dir;
    writeBytes(dir.file("fremd.txt"), "fremd\n");
    chmod(dir.file("fremd.txt").c_str(), 0600);
    std::filesystem::create_symlink(dir.file("fremd.txt"), dir.file("X.ini"));
    IniFile ini;
    ini.writeString("A", "k", "v");
    ASSERT_TRUE(ini.save(dir.file("X.ini"), nullptr, pk::LinkHandling::replace));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("X.ini")));
    EXPECT_EQ(readBytes(dir.file("X.ini")), "[A]\nk=v\n");
    EXPECT_EQ(readBytes(dir.file("fremd.txt")), "fremd\n");
    struct stat st {};
    stat(dir.file("X.ini").c_str(), &st);
    // umask can only be read by setting it, so it is set and restored at once.
    const mode_t mask = umask(022);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);  // a new file's mode, not the link target's
    // The new file plus the untouched former target: two entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(IniFile, FailuresLeaveTextAndNoFile) {
    TempFolder dir;
    IniFile ini;
    std::string error;
    EXPECT_FALSE(ini.load(dir.path(), &error));  // a folder cannot be read as a file
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(ini.save(dir.file("fehlt/x.ini"), &error));
    EXPECT_NE(error.find("fehlt"), std::string::npos);
    // The failed save leaves neither a file nor a folder behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

}  // namespace
