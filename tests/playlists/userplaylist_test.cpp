/*
 * Tests TUserPlaylist on its own, without a window: a grid with display, info and path columns,
 * the cursor and the highlight, loading and saving M3U files, dropped files, playing, and the
 * wait-list mode. Each test builds a list in a temporary folder. Dialogs answer from a script, and
 * a fake host logs what the list asks of the player and the host. Assertions read grid cells, the
 * scripted dialog texts and those logs. The global userplaylistemode is forced to 0 before and
 * after every test, so a test that sets it to 1 cannot leak into the next.
 */
#include "playlists/userplaylist_unit.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "playlist_fakes.h"
#include "playlists/playlist_messages.h"
#include "settings/konfig.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::testing::readBytes;
using pk::testing::writeBytes;
namespace plmsg = pk::plmsg;

// Members are built in declaration order. So the temporary folder exists before list is handed
// dir.path(), and scope is built from dlg before host and list.
class UserPlaylistTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pk::konfig().userplaylistemode = 0;
        // With names set as file information, added and dropped files get the fake's text instead
        // of real tags. The drop test below shows this gives the display "Titel <path>" and the
        // info "Info".
        list.setfileinfo(&names);
    }
    void TearDown() override { pk::konfig().userplaylistemode = 0; }

    // Column comes first, then row. Column 0 holds the shown display, 1 the info and 2 the path.
    std::string cell(int c, int r) const { return list.grid().getcell(c, r); }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (int r = 0; r < list.rowcount(); ++r) {
            out.push_back(cell(2, r));
        }
        return out;
    }
    // A real file in the temporary folder.
    std::string media(const std::string& name) {
        const std::string path = dir.file(name);
        writeBytes(path, "0123456789");
        return path;
    }

    pk::testing::TempFolder dir;
    pk::ScriptedDialogs dlg;
    pk::ScopedDialogs scope{dlg};
    pk::testing::FakeHost host;
    pk::testing::NameInfo names;
    pk::TUserPlaylist list{dir.path(), &host};
};

// Arguments are path, display, info, position and whether the cursor moves to the new row. A
// position of 99, past the rows, appends, while 1 inserts at row 1. The empty list still has one
// blank row, which the first add fills instead of appending; that is why rowcount stays 1.
TEST_F(UserPlaylistTest, AddEntryFillsTheEmptyRowAppendsAndInserts) {
    EXPECT_EQ(list.rowcount(), 1);
    EXPECT_EQ(list.countlabel(), "0 Dat.");
    list.addfile("/m/a.mp3", "\xC3\x97 A - Eins ", "i1", 5, false);
    EXPECT_EQ(list.rowcount(), 1);
    // The display is trimmed at both ends, loses its leading mark bytes and gets two leading
    // blanks.
    EXPECT_EQ(cell(0, 0), "  A - Eins");  // the result grid's mark becomes a blank
    list.addfile("/m/c.mp3", "C", "", 99, true);
    EXPECT_EQ(list.cursor(), 1);
    list.sethighlight(1);
    // Inserting B at row 1 gives a, b, c. The cursor goes to the new row 1, and the highlight on C
    // moves from 1 to 2.
    list.addfile("/m/b.mp3", "B", "", 1, true);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"}));
    EXPECT_EQ(list.cursor(), 1);
    EXPECT_EQ(list.highlight(), 2);  // follows the entry it marked
    EXPECT_EQ(list.countlabel(), "3 Dat.");
    // The row is added, but the count label counts only rows whose display is not blank, so it
    // stays at 3.
    list.addfile("/m/leer.mp3", "", "", 99, false);  // a blank display does not count
    EXPECT_EQ(list.countlabel(), "3 Dat.");
}

// With the highlight on /c at row 2, removing row 0 shifts it to 1. Removing row 1, the
// highlighted entry itself, clears it to -1. Row 5 does not exist, so that call changes nothing.
// Removing the last entries leaves the one blank row, with isempty true and "0 Dat.".
TEST_F(UserPlaylistTest, RemoveMovesRowsUpAndKeepsTheHighlightOnItsEntry) {
    for (const char* p : {"/a", "/b", "/c", "/d"}) {
        list.addfile(p, p, "", 99, false);
    }
    list.sethighlight(2);
    list.removeentry(0);
    EXPECT_EQ(list.highlight(), 1);
    list.removeentry(1);
    EXPECT_EQ(list.highlight(), -1);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/b", "/d"}));
    list.removeentry(5);
    list.removeentry(1);
    list.removeentry(0);
    EXPECT_EQ(list.rowcount(), 1);
    EXPECT_TRUE(list.isempty());
    EXPECT_EQ(list.countlabel(), "0 Dat.");
}

// Each call asks the same question. The first answer, No, keeps the entry and the second, Yes,
// empties the list.
TEST_F(UserPlaylistTest, RemoveAllAsksFirst) {
    list.addfile("/a", "A", "", 99, false);
    dlg.answers = {pk::DialogButton::No, pk::DialogButton::Yes};
    list.removeall();
    EXPECT_FALSE(list.isempty());
    list.removeall();
    EXPECT_TRUE(list.isempty());
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>(2, std::string(plmsg::kRemoveAllQuestion))));
}

// While a drag runs, each dragover exchanges the dragged entry with the row it reaches: 0 over 1
// gives b,a,c, then over 2 gives b,c,a. Row 7 does not exist and is ignored. After dragend the
// further dragover changes nothing. The highlight on /a follows it to row 2.
TEST_F(UserPlaylistTest, DraggingExchangesRowsAndTheHighlightFollows) {
    for (const char* p : {"/a", "/b", "/c"}) {
        list.addfile(p, p, "i", 99, false);
    }
    list.sethighlight(0);
    list.dragstart(0);
    list.dragover(1);
    list.dragover(2);
    list.dragover(7);
    list.dragend();
    list.dragover(0);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/b", "/c", "/a"}));
    EXPECT_EQ(list.highlight(), 2);
}

TEST_F(UserPlaylistTest, LoadAppendsAndPutsTheCursorOnTheFirstRow) {
    list.addfile("/vorher", "vorher", "", 99, true);
    // The second argument true appends. The earlier row stays and five loaded entries follow,
    // giving 6 rows, yet the cursor goes to row 0. A relative path in the file is resolved against
    // the folder of the playlist file.
    ASSERT_TRUE(list.menuladen(pk::testing::playlistData("windows_ansi.m3u"), true));
    EXPECT_EQ(list.rowcount(), 6);
    EXPECT_EQ(list.cursor(), 0);
    EXPECT_EQ(cell(0, 1), "  Müller - Über den Wolken");
    EXPECT_EQ(cell(1, 1), "3:12¿128 kBit");
    EXPECT_EQ(cell(2, 4), pk::testing::playlistData("Unterordner/relativ1.mp3"));
    // With false, the loaded file replaces the list, leaving its 4 rows. Neither load shows a
    // dialog.
    ASSERT_TRUE(list.menuladen(pk::testing::playlistData("linux_utf8_bom.m3u"), false));
    EXPECT_EQ(list.rowcount(), 4);
    EXPECT_TRUE(dlg.shown.empty());
}

TEST_F(UserPlaylistTest, LoadFailures) {
    // A missing file gives two messages in order: the file is missing, then the list was not
    // loaded.
    list.menuladen(dir.file("fehlt.m3u"), false);
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(plmsg::kFileMissing),
                                                     std::string(plmsg::kNotLoaded)}));
    dlg.shown.clear();
    list.defaultladen();  // a missing default list is no complaint
    EXPECT_TRUE(dlg.shown.empty());
    // A file without the M3U header is refused with one error message and nothing is added.
    EXPECT_EQ(list.laden(pk::testing::playlistData("no_header.m3u"), true), pk::TLoadResult::error);
    ASSERT_EQ(dlg.shown.size(), 1u);
    EXPECT_EQ(dlg.shown[0].kind, pk::MessageKind::Error);
    EXPECT_EQ(dlg.shown[0].text, plmsg::kInvalidFile);
    EXPECT_TRUE(list.isempty());
}

// The display's '|' becomes blanks, and the display and info are joined by " | ". Non-ASCII
// characters in both the EXTINF line and the path are written as single bytes, and lines end with
// CRLF.
TEST_F(UserPlaylistTest, SaveWritesAnsiAndAsksBeforeOverwriting) {
    list.addfile("E:\\Musik\\Grüße.mp3", "Grüße | Mix", "2:00", 99, false);
    list.addfile("/m/b.mp3", "B", "", 99, false);
    const std::string file = dir.file("liste.m3u");
    ASSERT_TRUE(list.menuspeichern(file));
    EXPECT_EQ(
        readBytes(file),
        "#EXTM3U\r\n#EXTINF:0,Gr\xFC\xDF\x65   Mix | 2:00\r\nE:\\Musik\\Gr\xFC\xDF\x65.mp3\r\n"
        "#EXTINF:0,B |\r\n/m/b.mp3\r\n");
    // The file now exists. No answers the overwrite question, so menuspeichern returns false and
    // the old content stays. Yes then writes a file with only the header.
    list.leeren();
    dlg.answers = {pk::DialogButton::No};
    EXPECT_FALSE(list.menuspeichern(file));
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(plmsg::kOverwrite)}));
    EXPECT_NE(readBytes(file), "#EXTM3U\r\n");
    dlg.answers = {pk::DialogButton::Yes};
    EXPECT_TRUE(list.menuspeichern(file));
    EXPECT_EQ(readBytes(file), "#EXTM3U\r\n");
}

// addfile returns false and warns for the path with a line break. dropfiles returns false for the
// batch but still adds /m/b.mp3, and each refusal gives the same warning.
TEST_F(UserPlaylistTest, FileNamesWithLineBreaksAreRefusedNotRenamed) {
    const std::string broken = "/m/zeile\nzwei.mp3";
    const std::string warning =
        "Die Datei /m/zeile\nzwei.mp3 wurde nicht in die Playliste übernommen: ihr Name enthält "
        "einen Zeilenumbruch, den eine Playlistendatei nicht speichern kann.";
    list.addfile("/m/a.mp3", "A", "", 99, false);
    EXPECT_FALSE(list.addfile(broken, "B", "", 99, true));
    EXPECT_FALSE(list.dropfiles({"/m/b.mp3", broken}));
    EXPECT_EQ(paths(), (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3"}));
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{warning, warning}));
    // A path set by other means (a repair through the index) is left out when saving.
    list.grid().setcell(2, 1, broken);
    const std::string file = dir.file("liste.m3u");
    // The save still succeeds. It leaves out the row with the broken path and repeats the warning.
    ASSERT_TRUE(list.menuspeichern(file));
    EXPECT_EQ(readBytes(file), "#EXTM3U\r\n#EXTINF:0,A |\r\n/m/a.mp3\r\n");
    EXPECT_EQ(dlg.texts().back(), warning);
}

TEST_F(UserPlaylistTest, SaveFailureIsReported) {
    list.addfile("/m/a.mp3", "A", "", 99, false);
    // The target folder does not exist. Saving returns false and shows two messages: an error
    // first, then the not-saved text.
    EXPECT_FALSE(list.menuspeichern(dir.file("gibtsnicht/liste.m3u")));
    ASSERT_EQ(dlg.shown.size(), 2u);
    EXPECT_EQ(dlg.shown[0].kind, pk::MessageKind::Error);
    EXPECT_EQ(dlg.shown[1].text, plmsg::kNotSaved);
}

TEST_F(UserPlaylistTest, DefaultListLivesInUserPlaylistsAndSurvivesARoundTrip) {
    list.addfile("/musik/日本.mp3", "日本", "", 99, false);
    list.addfile("E:\\Äpfel.mp3", "Äpfel", "info", 99, false);
    ASSERT_TRUE(list.defaultspeichern());
    EXPECT_EQ(list.defaultfile(), dir.path() + "/UserPlaylists/Default.m3u");
    // A second list, built without a host, reads the default file back. Non-ASCII paths and
    // displays and the info column come back unchanged.
    pk::TUserPlaylist again(dir.path());
    again.defaultladen();
    EXPECT_EQ(again.entries().size(), 2u);
    EXPECT_EQ(again.grid().getcell(0, 0), "  日本");
    EXPECT_EQ(again.grid().getcell(1, 1), "info");
    EXPECT_EQ(again.grid().getcell(2, 1), "E:\\Äpfel.mp3");
}

TEST_F(UserPlaylistTest, DeletePlaylistAsksWithItsPath) {
    const std::string file = media("weg.m3u");
    // The first call gets No and keeps the file. The second gets Yes and deletes it. The third
    // gets Yes for a file that is gone and ends with the delete-failed message.
    dlg.answers = {pk::DialogButton::No, pk::DialogButton::Yes, pk::DialogButton::Yes};
    EXPECT_FALSE(list.menuloeschen(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(list.menuloeschen(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(list.menuloeschen(file));
    EXPECT_EQ(dlg.texts().at(0), "Wollen Sie die Playliste " + file + " löschen?");
    EXPECT_EQ(dlg.texts().back(), plmsg::kDeleteFailed);
}

TEST_F(UserPlaylistTest, DroppedFilesAreAddedAndPlaylistsAppended) {
    // With false as second argument nothing is added, not even the media file.
    list.dropfiles({"/m/eins.mp3", pk::testing::playlistData("plain_utf8.m3u")}, false);
    EXPECT_TRUE(list.isempty());
    // The cursor ends on the last dropped row.
    list.dropfiles({"/m/eins.mp3", "/m/zwei.mp3"});
    EXPECT_EQ(list.cursor(), 1);
    EXPECT_EQ(cell(0, 1), "  Titel /m/zwei.mp3");
    EXPECT_EQ(cell(1, 1), "Info");
    // The upper-case name is not on disk, so this drop gives the two messages counted below. The
    // real playlist then appends its entries, reaching 4 rows.
    list.dropfiles({pk::testing::playlistData("plain_utf8.M3U")});  // missing: two warnings
    list.dropfiles({pk::testing::playlistData("plain_utf8.m3u")});
    EXPECT_EQ(list.rowcount(), 4);
    EXPECT_EQ(dlg.texts().size(), 2u);
}

TEST_F(UserPlaylistTest, DroppedMediaFileGetsItsTagsAndInformation) {
    // This list has no file information set, so the dropped file's tags give the display and the
    // info is filled. A missing file gets its name without extension and an empty info.
    pk::TUserPlaylist real(dir.path());
    real.dropfiles({pk::testing::playlistData("Müller_Ärger.mp3")});
    EXPECT_EQ(real.grid().getcell(0, 0), "  Müller - Ärger");
    EXPECT_NE(real.grid().getcell(1, 0), "");
    real.dropfiles({dir.file("fehlt.mp3")});
    EXPECT_EQ(real.grid().getcell(0, 1), "  fehlt");
    EXPECT_EQ(real.grid().getcell(1, 1), "");
}

TEST_F(UserPlaylistTest, PlayHandsOverAndMarksTheEntry) {
    const std::string a = media("a.mp3");
    list.addfile(a, "A", "", 99, false);
    list.addfile(dir.file("fehlt.mp3"), "F", "", 99, false);
    // Row 3 does not exist and gives the no-file message. Row 1's file is missing and gives a
    // message naming its path; nothing reaches the player.
    list.abspielen(3);
    list.abspielen(1);
    EXPECT_EQ(dlg.texts(),
              (std::vector<std::string>{std::string(plmsg::kNoFile),
                                        "Datei " + dir.file("fehlt.mp3") + " existiert nicht!"}));
    list.setcursor(0);
    list.playcurrent();
    EXPECT_EQ(host.fplayer.log, (std::vector<std::string>{"play A " + a}));
    EXPECT_EQ(list.highlight(), 0);
    list.prevnext(-1);  // nothing above row 0
    EXPECT_EQ(host.fplayer.log.size(), 1u);
    // The highlight still moves to row 1, but the player gets nothing because the file is missing,
    // so the log stays at one entry.
    list.prevnext(1);  // row 1's file is missing
    EXPECT_EQ(list.highlight(), 1);
    EXPECT_EQ(host.fplayer.log.size(), 1u);
}

// In wait-list mode (1), a played row is taken out of the list. A play that the player refuses
// keeps the row. The three playcurrent calls all reach the player log, the refused one included.
TEST_F(UserPlaylistTest, WaitListRemovesWhatWasPlayed) {
    pk::konfig().userplaylistemode = 1;
    const std::string a = media("a.mp3");
    const std::string b = media("b.mp3");
    list.addfile(a, "A", "", 99, false);
    list.addfile(b, "B", "", 99, false);
    host.fplayer.refuse = true;  // the play warning was answered with No
    list.setcursor(1);
    list.playcurrent();
    EXPECT_EQ(list.rowcount(), 2);
    host.fplayer.refuse = false;
    list.playcurrent();
    // B, played from row 1, is removed and the highlight is cleared to -1.
    EXPECT_EQ(paths(), (std::vector<std::string>{a}));
    EXPECT_EQ(list.highlight(), -1);
    list.prevnext(1);  // does nothing in wait-list mode
    list.setcursor(0);
    list.playcurrent();
    // Playing the last entry leaves the list empty, with its one blank row.
    EXPECT_TRUE(list.isempty());
    EXPECT_EQ(list.rowcount(), 1);
    EXPECT_EQ(host.fplayer.log.size(), 3u);
}

TEST_F(UserPlaylistTest, PrelistenAndTagEditorStopTheInformationThreadFirst) {
    // On an empty list, pre-listen only shows the no-file message.
    list.vorhoeren();
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(plmsg::kNoFile)}));
    const std::string a = media("a.mp3");
    list.addfile(a, "A", "", 99, true);
    list.addfile(dir.file("weg.mp3"), "W", "", 99, false);
    // Pre-listen first stops the information thread and turns the monitor off, then has the player
    // clear its pre-listen and start on the current file. The tag editor likewise stops the
    // information thread first.
    list.vorhoeren();
    list.dateiinfo();
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"stopinfo", "monitoroff", "stopinfo", "tageditor " + a}));
    EXPECT_EQ(host.fplayer.log,
              (std::vector<std::string>{"stopclearpre", "pre " + a + " Playliste"}));
    list.setcursor(1);
    list.vorhoeren();
    EXPECT_EQ(dlg.texts().back(), "Datei " + dir.file("weg.mp3") + " existiert nicht!");
}

// The console's pre-listen previous / next walks the cursor and stops at both ends.
TEST_F(UserPlaylistTest, PrelistenStepMovesTheCursorWithinTheList) {
    const std::string a = media("a.mp3");
    const std::string b = media("b.mp3");
    list.addfile(a, "A", "", 99, true);
    list.addfile(b, "B", "", 99, false);
    // The cursor is on row 0, so stepping back does nothing and the player gets no calls.
    list.prelistenstep(-1);  // already on the first row
    EXPECT_TRUE(host.fplayer.log.empty());
    list.prelistenstep(1);
    EXPECT_EQ(list.cursor(), 1);
    // Row 1 is the last row, so this step does nothing. The log below holds only two pre-listen
    // pairs, B then A.
    list.prelistenstep(1);  // the last row
    list.prelistenstep(-1);
    EXPECT_EQ(list.cursor(), 0);
    EXPECT_EQ(host.fplayer.log,
              (std::vector<std::string>{"stopclearpre", "pre " + b + " Playliste", "stopclearpre",
                                        "pre " + a + " Playliste"}));
}

// The display column gets width minus position but never less than 50. Once it is at 50, the info
// column gets the rest, width - 50. For example, 249 gives 50 and 199, and 30 gives 50 and -20.
// The info column can therefore go negative.
TEST(UserPlaylistLayout, InformationColumnKeepsItsWidthUntilTheGridIsNarrow) {
    struct Case {
        int32_t width, position, display, info;
    };
    for (const Case& c : std::vector<Case>{
             {600, 200, 400, 200}, {250, 200, 50, 200}, {249, 200, 50, 199}, {30, 200, 50, -20}}) {
        const pk::RUpColumnWidths w = pk::upcolumnwidths(c.width, c.position);
        EXPECT_EQ(w.display, c.display) << c.width;
        EXPECT_EQ(w.info, c.info) << c.width;
    }
}

}  // namespace
