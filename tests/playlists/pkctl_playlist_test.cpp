// End to end: the built pkctl binary on the default playlist and on M3U files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "playlist_fakes.h"
#include "tests/support/pkctl_run.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::testing::playlistData;
using pk::testing::readBytes;

// Each test gets a fresh TempFolder as the data path, so the default playlist, the index and the
// INI file all start out empty.
class PkctlPlaylist : public ::testing::Test {
  protected:
    // Arguments already quoted for the shell.
    pk::test::RRun pkctl(const std::string& args) {
        // The data path is always passed first; callers wrap file paths in quoted because the
        // fixture names contain spaces and umlauts.
        return pk::test::pkctl("--data-path '" + dir.path() + "' " + args);
    }
    std::string quoted(const std::string& path) { return "'" + path + "'"; }

    pk::testing::TempFolder dir;
};

TEST_F(PkctlPlaylist, AddShowRemoveOnTheDefaultPlaylist) {
    // With a fresh data folder the default playlist is empty, and show prints only the count line.
    EXPECT_EQ(pkctl("playlist show").out, "0 Dat.\n");
    EXPECT_EQ(pkctl("playlist add " + quoted(playlistData("windows_ansi.m3u"))).status, 0);
    // "--at 0" puts the file before the entries that came from the M3U, so the list ends up with
    // six entries and this file at row 0.
    EXPECT_EQ(pkctl("playlist add --at 0 " + quoted(playlistData("Müller_Ärger.mp3"))).status, 0);
    const pk::test::RRun shown = pkctl("playlist show");
    // rfind with start 0 is a starts-with check; each row is printed as
    // "index\tdisplay\tinfo\tpath".
    EXPECT_EQ(shown.out.rfind("0\tMüller - Ärger\t", 0), 0u) << shown.out;
    EXPECT_NE(shown.out.find("1\tMüller - Über den Wolken\t3:12¿128 kBit\tE:\\Musik\\Müller\\"),
              std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("6 Dat.\n"), std::string::npos);
    // Rows 0 and 2 are the added MP3 and the "Schrei" entry, so the saved list must now begin with
    // "Über den Wolken" and no longer contain "Schrei".
    EXPECT_EQ(pkctl("playlist remove 0 2").status, 0);
    const std::string saved = readBytes(dir.file("UserPlaylists/Default.m3u"));
    // The saved default list is written with ANSI bytes, because every character fits, and its
    // title line is "display | info".
    EXPECT_EQ(saved.rfind("#EXTM3U\r\n#EXTINF:0,M\xFCller - \xDC\x62\x65r den Wolken | 3:12", 0),
              0u)
        << saved;
    EXPECT_EQ(saved.find("Schrei"), std::string::npos);
}

TEST_F(PkctlPlaylist, AddRefusesAFileNameWithALineBreak) {
    const std::string broken = dir.file("zeile\nzwei.mp3");
    pk::testing::writeBytes(broken, readBytes(playlistData("Müller_Ärger.mp3")));
    // The file exists on disk, so the failure comes from the line break in its name and not from a
    // missing file.
    const pk::test::RRun added = pkctl("playlist add " + quoted(broken));
    EXPECT_NE(added.status, 0);
    EXPECT_NE(added.err.find("Zeilenumbruch"), std::string::npos) << added.err;
    // The default list is still written, holding only the header line, so nothing of the refused
    // file reaches it.
    EXPECT_EQ(readBytes(dir.file("UserPlaylists/Default.m3u")), "#EXTM3U\r\n");
}

TEST_F(PkctlPlaylist, ImportAndExportFiles) {
    // --list works on this file instead of the default playlist.
    const std::string list = quoted(dir.file("liste.m3u"));
    // Each import prints the list's entry count afterwards.
    EXPECT_EQ(pkctl("playlist --list " + list + " import " + quoted(playlistData("bpm.grp"))).out,
              "1 Dat.\n");
    EXPECT_EQ(pkctl("playlist --list " + list + " import --mode utf8 --preset squeezebox " +
                    quoted(playlistData("squeezebox.m3u")))
                  .out,
              "3 Dat.\n");
    EXPECT_EQ(pkctl("playlist --list " + list + " export --preset squeezebox " +
                    quoted(dir.file("out.m3u")))
                  .status,
              0);
    const std::string out = readBytes(dir.file("out.m3u"));
    // The Squeezebox export starts with a byte order mark and the CURTRACK line before the header.
    // EXTURL carries the path as a percent-encoded file URL, and the path is converted to the
    // device prefix.
    EXPECT_EQ(out.rfind("\xEF\xBB\xBF#CURTRACK 0\r\n#EXTM3U\r\n#EXTURL:file:///media/usb0/Musik/"
                        "M%C3%BCller.mp3\r\n#EXTINF:0,Müller\r\n/media/usb0/Musik/Müller.mp3\r\n",
                        0),
              0u)
        << out;
    // An existing output is kept without --yes.
    EXPECT_NE(pkctl("playlist --list " + list + " export " + quoted(dir.file("out.m3u"))).status,
              0);
    // Comparing with the earlier bytes proves that the refused export left the file untouched.
    EXPECT_EQ(readBytes(dir.file("out.m3u")), out);
    // A list file without the header makes even show fail.
    EXPECT_NE(pkctl("playlist --list " + quoted(playlistData("no_header.m3u")) + " show").status,
              0);
}

// Each list points at a copy that is gone; the index knows the file in its new folder.
TEST_F(PkctlPlaylist, CheckRepairsOverTheConfiguredIndex) {
    // The same file is copied into "alt" and "neu". The index covers only "neu", and each list
    // refers to "alt", which is deleted before any check runs.
    const std::string name = "Müller_Ärger.mp3";
    const std::string neu = dir.file("Musik/neu/") + name;
    const std::string alt = dir.file("Musik/alt/") + name;
    std::filesystem::create_directories(dir.file("Musik/neu"));
    std::filesystem::create_directories(dir.file("Musik/alt"));
    std::filesystem::copy_file(playlistData(name), neu);
    std::filesystem::copy_file(playlistData(name), alt);
    ASSERT_EQ(pkctl("index create 'Meine Musik' " + quoted(dir.file("Musik/neu"))).status, 0);
    const auto list = [&](const std::string& n) {
        return "playlist --list " + quoted(dir.file(n));
    };
    for (const char* n : {"a.m3u", "b.m3u", "c.m3u"}) {
        ASSERT_EQ(pkctl(list(n) + " add " + quoted(alt)).status, 0);
    }
    std::filesystem::remove(alt);
    const pk::test::RRun none = pkctl("--yes " + list("a.m3u") + " check");  // none selected
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("Kein Index geladen!"), std::string::npos) << none.err;
    // An index name that does not exist fails the same way as no index at all.
    EXPECT_EQ(pkctl("--yes " + list("a.m3u") + " check --index Fehlt").status, 1);
    // The failed checks leave the list pointing at the old path.
    EXPECT_NE(pkctl(list("a.m3u") + " show").out.find(alt), std::string::npos);
    const pk::test::RRun named = pkctl("--yes " + list("a.m3u") + " check --index 'Meine Musik'");
    EXPECT_EQ(named.status, 0);
    // The summary counts the broken references and how many of them the index could resolve.
    EXPECT_NE(named.err.find("1 fehlerhafte Dateiverweise wurden gefunden. 1 davon konnten"),
              std::string::npos)
        << named.err;
    // The INI names the index in lower case, and the check in the next call still finds "Meine
    // Musik".
    pk::testing::writeBytes(dir.file("Plattenkiste.INI"), "[KONFIG]\r\nAKTUELL=meine musik\r\n");
    EXPECT_EQ(pkctl("--yes " + list("b.m3u") + " check").status, 0);
    // --file names the index database directly; it lives under index/<name>.db in the data path.
    EXPECT_EQ(pkctl("--yes " + list("c.m3u") + " check --file " +
                    quoted(dir.file("index/Meine Musik.db")))
                  .status,
              0);
    for (const char* n : {"a.m3u", "b.m3u", "c.m3u"}) {
        // Every way of choosing the index leads to the same repair: each list now points at the
        // copy in "neu".
        EXPECT_NE(pkctl(list(n) + " show").out.find("\t" + neu + "\n"), std::string::npos) << n;
    }
    EXPECT_EQ(pk::testing::readBytes(dir.file("Plattenkiste.INI")),
              "[KONFIG]\r\nAKTUELL=meine musik\r\n");  // read, never rewritten
}

}  // namespace
