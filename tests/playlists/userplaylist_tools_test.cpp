/*
 * Tests the list's tools: keyword search, copying every entry to a folder while logging to a
 * status dialog, the clipboard, the total size, and repairing paths through a media index. The
 * fixture uses a real TUserPlaylist in a temporary folder, with scripted dialogs and a fake host
 * whose status dialog, clipboard and log are checked. PlaylistRepairTest also writes a small index
 * database with TDbDynGrid and gives it to the host, so that checkrepair can look up file names in
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "indexing/mediaindex_unit.h"
#include "platform/paths.h"
#include "playlist_fakes.h"
#include "playlists/playlist_messages.h"
#include "playlists/userplaylist_unit.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::testing::readBytes;
using pk::testing::writeBytes;
namespace plmsg = pk::plmsg;

class PlaylistToolsTest : public ::testing::Test {
  protected:
    // The parent folders are created first, so names such as "quelle/b.mp3" can be written. The
    // function returns the full path.
    std::string media(const std::string& name, const std::string& bytes = "0123456789") {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        writeBytes(dir.file(name), bytes);
        return dir.file(name);
    }
    void add(const std::string& path, const std::string& display) {
        list.addfile(path, display, "", 99, false);
    }

    pk::testing::TempFolder dir;
    pk::ScriptedDialogs dlg;
    pk::ScopedDialogs scope{dlg};
    pk::testing::FakeHost host;
    pk::TUserPlaylist list{dir.path(), &host};
};

// Matching ignores case, umlauts included, and starts in the row below the cursor. Row 0, "Ärger",
// is never matched. The first search finds row 1, and a cancelled input leaves the cursor where it
// was.
TEST_F(PlaylistToolsTest, SearchStartsBelowTheCursorAndNeverMatchesRowZero) {
    for (const char* t : {"Ärger", "Müller - ärger", "Anders", "Noch ÄRGER"}) {
        add("/m", t);
    }
    dlg.inputs = {"ärger", std::nullopt, "ÄRGER", "ÄRGER"};
    list.upsuche();
    EXPECT_EQ(list.cursor(), 1);
    EXPECT_EQ(dlg.queries[0].caption, plmsg::kSearchCaption);
    EXPECT_EQ(dlg.queries[0].prompt, plmsg::kSearchPrompt);
    list.upsuche();  // cancelled
    EXPECT_EQ(list.cursor(), 1);
    // The next prompt proposes the last term in upper case. The third search finds row 3. The
    // fourth finds nothing after it, shows the no-more-hits message and moves the cursor to row 0.
    EXPECT_EQ(dlg.queries[1].initial, "ÄRGER");  // kept upper-cased
    list.upsuche();
    EXPECT_EQ(list.cursor(), 3);
    list.upsuche();
    EXPECT_EQ(list.cursor(), 0);
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(plmsg::kNoMoreHits)}));
}

TEST_F(PlaylistToolsTest, CopyAllLogsEveryRowAndNeverOverwrites) {
    const std::string a = media("quelle/Äpfel.mp3", "neu");
    const std::string b = media("quelle/b.mp3");
    media("ziel/b.mp3", "alt");
    add(a, "A");
    add(dir.file("quelle/fehlt.mp3"), "F");
    add(b, "B");
    dlg.folders = {dir.file("ziel")};
    // Every row gets a log line, either its path or a reason. The missing file is logged as
    // missing. b.mp3 already exists in the target, so it is logged as a copy error and keeps its
    // old content. The progress maximum and the final position both equal the 3 rows, and the
    // information thread is stopped first.
    list.copyall();
    EXPECT_EQ(
        host.fstatus.lines(),
        (std::vector<std::string>{"", "Dateien Kopieren/Verschieben", "", "", a,
                                  "Datei existiert nicht:" + dir.file("quelle/fehlt.mp3"),
                                  "Fehler beim Kopieren: " + b, "", "*** Kopiervorgang beendet"}));
    EXPECT_EQ(host.fstatus.max(), 3);
    EXPECT_EQ(host.fstatus.position(), 3);
    EXPECT_TRUE(host.fstatus.visible());
    EXPECT_EQ(readBytes(dir.file("ziel/Äpfel.mp3")), "neu");
    EXPECT_EQ(readBytes(dir.file("ziel/b.mp3")), "alt");
    EXPECT_EQ(host.log.front(), "stopinfo");
}

TEST_F(PlaylistToolsTest, CopyAllStopsWhenTheStatusDialogIsClosed) {
    add(media("a.mp3"), "A");
    add(media("b.mp3"), "B");
    // No folder is scripted, so the folder choice is cancelled and nothing is logged.
    list.copyall();  // no folder chosen
    EXPECT_TRUE(host.fstatus.lines().empty());
    std::filesystem::create_directory(dir.file("z"));
    dlg.folders = {dir.file("z/")};
    // The status dialog closes at step 2. The copy stops after a.mp3 and ends with the aborted
    // line.
    host.fstatus.closeAt = 2;
    list.copyall();
    EXPECT_EQ(host.fstatus.lines().back(), "*** Kopiervorgang abgebrochen");
    EXPECT_TRUE(std::filesystem::exists(dir.file("z/a.mp3")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("z/b.mp3")));
    // Closed while a file is being copied: that copy stops and leaves nothing.
    std::filesystem::remove(dir.file("z/a.mp3"));
    host.fstatus.closeAt = -1;
    // The hook closes the dialog while a file is being copied. The partly copied file is removed
    // and the target folder stays empty.
    host.duringwork = [&] { host.fstatus.close(); };
    dlg.folders = {dir.file("z/")};
    list.copyall();
    EXPECT_EQ(host.fstatus.lines().back(), "*** Kopiervorgang abgebrochen");
    EXPECT_EQ(host.fstatus.lines().end()[-3], "");  // no line for the stopped file
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("z")));
}

TEST_F(PlaylistToolsTest, ClipboardTakesExistingFilesOrTheCurrentOne) {
    const std::string a = media("a.mp3");
    add(a, "A");
    add(dir.file("fehlt.mp3"), "F");
    // Yes copies every existing file; the missing one is left out. No copies only the current row.
    // If that row's file is missing, a message names it and nothing is copied.
    dlg.answers = {pk::DialogButton::Yes, pk::DialogButton::No, pk::DialogButton::No};
    list.clipboard();
    EXPECT_EQ(host.clipboard, (std::vector<std::string>{a}));
    host.clipboard.clear();
    list.setcursor(1);
    list.clipboard();
    EXPECT_TRUE(host.clipboard.empty());
    EXPECT_EQ(dlg.texts().back(), "Datei '" + dir.file("fehlt.mp3") + "' nicht gefunden!");
    list.setcursor(0);
    list.clipboard();
    EXPECT_EQ(host.clipboard, (std::vector<std::string>{a}));
}

TEST_F(PlaylistToolsTest, TotalSizeRoundsHalvesToEven) {
    // 1572864 bytes is 1.5 × 1048576, and the second file adds 1048576, for 2.5 MB. The missing
    // file adds nothing. 2.5 rounds to the even 2.
    add(media("a.bin", std::string(1572864, 'x')), "A");  // 1.5 MB
    add(media("b.bin", std::string(1048576, 'x')), "B");  // 2.5 MB in all
    add(dir.file("fehlt.mp3"), "F");
    list.totalsize();
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{"2 MB"}));
}

class PlaylistRepairTest : public PlaylistToolsTest {
  protected:
    // The function writes an index database with one row per path (file name, path, two empty
    // fields), then opens index on that folder. It returns false if creating, opening or reopening
    // fails.
    bool makeIndex(const std::vector<std::string>& paths) {
        pk::TDbDynGrid writer("writer");
        const std::string folder = dir.file("index/");
        std::filesystem::create_directories(folder);
        if (!pk::createMediaIndexFile(writer, folder + "test.db") ||
            !writer.db_init(folder, {"test"}, pk::kMemModeAll)) {
            return false;
        }
        for (const std::string& p : paths) {
            writer.db_addrow({pk::extractFileName(p), p, "", ""});
        }
        writer.db_done();
        return index.db_init(folder, {"test"}, pk::kMemModeAll);
    }
    pk::TDbDynGrid index{"Backupgrid"};
};

TEST_F(PlaylistRepairTest, RepairCountsEveryMatchAndKeepsTheLastOne) {
    const std::string neu1 = media("neu1/Lied.mp3");
    const std::string neu2 = media("neu2/Lied.mp3");
    // Lied.mp3 has three index matches, two of which exist. Anderes.mp3's only match does not
    // exist. So row 0 is faulty and gets two repairs, keeping the later neu2, while row 2 is
    // faulty and stays unrepaired. That gives the 2 and 2 in the result text.
    ASSERT_TRUE(makeIndex({neu1, dir.file("weg/Lied.mp3"), neu2, dir.file("x/Anderes.mp3")}));
    add("E:\\Musik\\Lied.mp3", "Lied");
    add(media("da.mp3"), "Da");
    add("/alt/Anderes.mp3", "Anderes");
    host.index = &index;
    // Yes answers the opening question. The host log shows that the work runs between wait on and
    // wait off.
    dlg.answers = {pk::DialogButton::Yes};
    list.checkrepair();
    EXPECT_EQ(list.path(0), neu2);
    EXPECT_EQ(list.path(2), "/alt/Anderes.mp3");
    const std::vector<std::string> texts = dlg.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1],
              "Funktion wurde ausgeführt!\n\r2 fehlerhafte Dateiverweise wurden gefunden.\n\r"
              "2 davon konnten korrigiert werden.");
    // Two faulty, two repairs (both for one entry): no report.
    EXPECT_FALSE(std::filesystem::exists(dir.file("playlistreport.txt")));
    EXPECT_EQ(host.log, (std::vector<std::string>{"wait on", "work", "wait off"}));
}

TEST_F(PlaylistRepairTest, UnrepairedEntriesGoToTheReport) {
    ASSERT_TRUE(makeIndex({dir.file("x/nix.mp3")}));
    list.addfile("/alt/Grüße.mp3", "Grüße", "3:00", 99, false);
    host.index = &index;
    dlg.answers = {pk::DialogButton::Yes};
    list.checkrepair();
    const std::string report = dir.file("playlistreport.txt");
    // The report goes into the list's folder. After a header and a blank line, each unrepaired row
    // follows as display, info and path, each ending in a tab, with CRLF line ends. The report is
    // then opened in the editor.
    EXPECT_EQ(readBytes(report),
              "\xEF\xBB\xBF"
              "Folgende Playlisteneinträge konnten nicht korrigiert werden:\r\n\r\n"
              "Grüße\t3:00\t/alt/Grüße.mp3\t\r\n");
    EXPECT_EQ(host.log.back(), "editor " + report);
}

TEST_F(PlaylistRepairTest, QuestionAndMissingIndex) {
    add("/alt/a.mp3", "A");
    // No ends the first call after its question. After Yes the second call finds no index, because
    // host.index is never set, and shows the no-index message, giving three texts in all.
    dlg.answers = {pk::DialogButton::No, pk::DialogButton::Yes};
    list.checkrepair();
    list.checkrepair();
    const std::vector<std::string> texts = dlg.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rfind("Playliste überprüfen:\n\r\n\rHierbei", 0), 0u);
    EXPECT_NE(texts[0].find("- der Index aktualisiert wurde\n\r- der richtige"), std::string::npos);
    EXPECT_EQ(texts[2], plmsg::kNoIndex);
}

}  // namespace
