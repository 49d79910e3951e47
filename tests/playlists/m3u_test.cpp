/*
 * Tests the M3U reader and writer and the playlist text helpers against fixture files and inline
 * rows. readFixture takes a fixture's raw bytes, decodes them with decodePlaylistText and hands
 * the text to readm3u together with a base folder for relative paths. expectEntries compares
 * display, info and path row by row. The write tests build text with m3utext, and two of them read
 * it back with readm3u, so both directions of the format are checked against each other. The last
 * tests cover encodePlaylistText and decodePlaylistText and the path helpers that the reader
 * relies on.
 */
#include "playlists/m3u_unit.h"

#include <gtest/gtest.h>

#include "platform/encodings.h"
#include "playlist_fakes.h"
#include "playlists/playlist_text.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::RM3uEntry;
using pk::testing::playlistData;
using pk::testing::readBytes;

// Decoding comes before parsing, so readm3u only ever sees text that has already been converted
// from either ANSI or UTF-8 with a mark.
pk::RM3uRead readFixture(const std::string& name, const std::string& folder) {
    return pk::readm3u(pk::decodePlaylistText(readBytes(playlistData(name))), folder);
}

// ASSERT_EQ leaves the helper on a size mismatch, so the loop never indexes past the end of got;
// each EXPECT message carries the row index i.
void expectEntries(const std::vector<RM3uEntry>& got, const std::vector<RM3uEntry>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].display, want[i].display) << i;
        EXPECT_EQ(got[i].info, want[i].info) << i;
        EXPECT_EQ(got[i].path, want[i].path) << i;
    }
}

TEST(M3uRead, WindowsAnsiListKeepsDriveAndNetworkPathsAndResolvesRelativeOnes) {
    // Drive paths and double-backslash network paths are kept as they are, while relative entries
    // are joined onto this folder.
    const pk::RM3uRead read = readFixture("windows_ansi.m3u", "/home/ich/Listen/");
    ASSERT_TRUE(read.valid);
    expectEntries(
        read.entries,
        {{"Müller - Über den Wolken", "3:12¿128 kBit", "E:\\Musik\\Müller\\Über den Wolken.mp3"},
         {"Ärzte - Schrei nach Liebe", "", "\\\\server\\share\\Ärzte\\Schrei.mp3"},
         // Four characters are cut for the extension, also from ".flac".
         {"ohne Titel.", "", "D:\\Sammlung\\ohne Titel.flac"},
         {"Relativ", "mit Rückstrich", "/home/ich/Listen/Unterordner/relativ1.mp3"},
         {"relativ2", "", "/home/ich/Listen/Unterordner/relativ2.mp3"}});
}

TEST(M3uRead, Utf8WithMarkLowerCaseTagsCommentsAndTitlesWithoutComma) {
    // The base "/x" has no trailing slash, yet the expected path is "/x/#EXTVLCOPT...", so the
    // reader adds the separator itself.
    const pk::RM3uRead read = readFixture("linux_utf8_bom.m3u", "/x");
    ASSERT_TRUE(read.valid);
    expectEntries(read.entries,
                  {{"Björk - Jóga", "", "/musik/Björk/Jóga.mp3"},
                   // Any other "#" line is a path.
                   {"#EXTVLCOPT:network-caching=", "", "/x/#EXTVLCOPT:network-caching=1000"},
                   {"kurz", "", "/musik/kurz.ogg"},
                   {"Titel", "Info | mit Strich", "/musik/strich.mp3"}});
}

TEST(M3uRead, PlainUtf8LoneCrAndShortNames) {
    const pk::RM3uRead read = readFixture("plain_utf8.m3u", "/x/");
    ASSERT_TRUE(read.valid);
    // The second entry's display is "/musik/a" for the path "/musik/a.b", so a short name keeps
    // its folder part in the title.
    expectEntries(read.entries,
                  {{"Grüße", "", "/musik/Grüße.mp3"}, {"/musik/a", "", "/musik/a.b"}});
}

TEST(M3uRead, InvalidAndMalformedFiles) {
    // A file without the header and an empty file are both rejected as a whole; no entries are
    // checked for them.
    EXPECT_FALSE(readFixture("no_header.m3u", "/x/").valid);
    EXPECT_FALSE(readFixture("empty.m3u", "/x/").valid);
    const pk::RM3uRead junk = readFixture("malformed.m3u", "/x/");
    ASSERT_TRUE(junk.valid);
    ASSERT_EQ(junk.entries.size(), 1u);
    // The path keeps the decoded bytes exactly, while the display is only required to be valid
    // UTF-8.
    EXPECT_EQ(junk.entries[0].path, "/x/\xC3\xBF\xC3\xBE\xC2\x81.mp3");
    EXPECT_TRUE(pk::isValidUtf8(junk.entries[0].display));
}

TEST(M3uWrite, TitleLinesBarsAndEmptyPaths) {
    const std::vector<RM3uEntry> rows = {{"  Müller | Remix", "3:12", " E:\\a.mp3 "},
                                         {"  Ohne Info", "", "/m/b.mp3"},
                                         {"", "", "/m/c.mp3"},
                                         {"  kein Pfad", "x", "  "}};
    // The expected text shows the write rules. The header and every line end with CRLF, the
    // duration is written as 0, and the title line is "display | info". Leading spaces of the
    // display and the spaces around the path are trimmed, and a bar in the display becomes a space
    // ("Müller | Remix" gives "Müller   Remix"). Empty info still leaves " |", an empty display
    // gives a bare "|", and a row whose path is blank is dropped.
    EXPECT_EQ(pk::m3utext(rows),
              "#EXTM3U\r\n"
              "#EXTINF:0,Müller   Remix | 3:12\r\nE:\\a.mp3\r\n"
              "#EXTINF:0,Ohne Info |\r\n/m/b.mp3\r\n"
              "#EXTINF:0,|\r\n/m/c.mp3\r\n");
}

TEST(M3uWrite, WrittenListReadsBackWithoutSplittingTitles) {
    const std::vector<RM3uEntry> rows = {{"A | B", "Info", "/m/a.mp3"}, {"C", "", "/m/c.mp3"}};
    // Reading back shows why bars are replaced: "A   B" comes back as one title and is not split
    // into title "A" and info "B".
    const pk::RM3uRead back = pk::readm3u(pk::m3utext(rows), "/x/");
    expectEntries(back.entries, {{"A   B", "Info", "/m/a.mp3"}, {"C", "", "/m/c.mp3"}});
}

TEST(M3uWrite, LineBreaksNeverSplitAnEntry) {
    const std::vector<RM3uEntry> rows = {{"Zwei\nZeilen", "i\r\nj", "/m/a.mp3"},
                                         {"Neu", "", "/m/zeile\nneu.mp3"},
                                         {"Wagen", "", "/m/wagen\rruecklauf.mp3"},
                                         {"C", "", "/m/c.mp3"}};
    std::vector<std::string> refused;
    // Paths that contain CR or LF are left out of the text and reported through the optional out
    // vector, in row order.
    const std::string text = pk::m3utext(rows, &refused);
    EXPECT_EQ(refused, (std::vector<std::string>{"/m/zeile\nneu.mp3", "/m/wagen\rruecklauf.mp3"}));
    expectEntries(pk::readm3u(text, "/x/").entries,
                  {{"Zwei Zeilen", "i  j", "/m/a.mp3"}, {"C", "", "/m/c.mp3"}});
}

TEST(PlaylistText, AnsiWhenPossibleElseUtf8WithMark) {
    // All characters here have single ANSI bytes, so no byte order mark is written.
    EXPECT_EQ(pk::encodePlaylistText("Grüße €"), "Gr\xFC\xDF\x65 \x80");
    const std::string wide = "/musik/日本.mp3";
    // A character without an ANSI byte makes the whole text UTF-8 with a byte order mark in front;
    // decoding strips the mark again.
    EXPECT_EQ(pk::encodePlaylistText(wide), "\xEF\xBB\xBF" + wide);
    EXPECT_EQ(pk::decodePlaylistText(pk::encodePlaylistText(wide)), wide);
    EXPECT_EQ(pk::decodePlaylistText("Gr\xFC\xDF\x65"), "Grüße");
    // Its ANSI bytes would be read as UTF-8 ("ö"), and a leading "ï»¿" as a byte order mark.
    for (const std::string text : {"/musik/BjÃ¶rk.mp3", "ï»¿/musik/a.mp3"}) {
        EXPECT_EQ(pk::encodePlaylistText(text), "\xEF\xBB\xBF" + text);
        EXPECT_EQ(pk::decodePlaylistText(pk::encodePlaylistText(text)), text);
    }
}

TEST(PlaylistText, TitleFromPathAndPathForms) {
    struct Case {
        const char* path;
        const char* title;
    } cases[] = {{"E:\\Musik\\Lied.mp3", "Lied"},
                 {"/m/Grüße.ogg", "Grüße"},
                 {"/m/x.𝄞𝄞", "x."},  // a surrogate pair counts two
                 {"/m/ab", "/m/ab"},
                 {"/m/.mp3", "/m/"}};
    for (const Case& c : cases) {
        EXPECT_EQ(pk::titleFromPath(c.path), c.title) << c.path;
    }
    // A drive path needs a letter, a colon and at least one more character: "c:" alone and a digit
    // before the colon are both rejected.
    EXPECT_TRUE(pk::isDrivePath("c:x"));
    EXPECT_FALSE(pk::isDrivePath("c:"));
    EXPECT_FALSE(pk::isDrivePath("1:\\x"));
    // An absolute playlist path starts with "/" or with two backslashes; a single leading
    // backslash does not count.
    EXPECT_TRUE(pk::isAbsolutePlaylistPath("\\\\srv\\a"));
    EXPECT_TRUE(pk::isAbsolutePlaylistPath("/a"));
    EXPECT_FALSE(pk::isAbsolutePlaylistPath("\\a"));
}

}  // namespace
