// Copy and move of result rows: the window's rules, the per-file outcomes, the index
// adjustment, the status dialog's lines and the cancel rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/statusdlg.h"
#include "search/copymove/copymove_unit.h"
#include "tests/search/export/resultlist_fixture.h"

namespace {

namespace fs = std::filesystem;
using pk::Kopierauswahl;

// Exercises the copy/move unit against real files in a temporary folder. A fixture writes four
// source files, fills the result list with them and points the unit at an empty target folder.
// Each test sets the selection, the move flag and the queued dialog answers, then calls starten
// with a current row. It then checks three things together: the status dialog lines, the files on
// disk and the path stored in the index row. The first test covers the status model alone, since
// its line list, bar and continuation rule shape every log the other tests compare.
TEST(Statusdlg, ClearProgressAndContinuation) {
    pk::TStatusdlgModel s;
    s.setmax(10);
    s.setposition(4);
    // clear resets the model to one empty line, a maximum of 100, position 0 and a hidden bar,
    // whatever was set before.
    s.clear(false);
    EXPECT_EQ(s.lines(), std::vector<std::string>{""});
    EXPECT_EQ(s.max(), 100);
    EXPECT_EQ(s.position(), 0);
    EXPECT_FALSE(s.barvisible());
    s.setposition(7);
    s.setmax(100);  // unchanged maximum keeps the position
    EXPECT_EQ(s.position(), 7);
    // A different maximum resets the position to 0 and shows the bar.
    s.setmax(50);
    EXPECT_EQ(s.position(), 0);
    EXPECT_TRUE(s.barvisible());

    const std::string zeile(999, 'x');  // 1001 characters with the line break
    for (int i = 0; i < 100; ++i) {
        s.addline(zeile);
    }
    // The 101 lines are the empty line left by clear plus the 100 added ones; the text joins them
    // with CRLF, so 100 × 999 characters plus 100 breaks of two give 100100.
    EXPECT_EQ(s.lines().size(), 101u);
    EXPECT_EQ(s.text().size(), 100100u);
    // At this size the next line is not appended: the list restarts with the continuation heading,
    // followed by the new line.
    s.addline("danach");
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"Fortsetzung:", "danach"}));
    EXPECT_EQ(s.text(), "Fortsetzung:\r\ndanach");
}

// Each row holds a display name and a bare file name; SetUp prefixes the source folder and writes
// the name as the file's content, so a copy can be checked by what it contains.
const std::vector<exporttest::Row> kNamen = {{"Die Ärzte - Männer", "Männer.mp3", {}},
                                             {"Queen - Bo", "bo.mp3", {}},
                                             {"Beatles - Help", "help.mp3", {}},
                                             {"Abba - SOS", "sos.mp3", {}}};

class CopyMove : public exporttest::ResultListTest {
  protected:
    void SetUp() override {
        ResultListTest::SetUp();
        // The trailing slash lets these folder strings be joined directly with file names in the
        // expectations.
        quelle = dir.file("quelle/");
        ziel = dir.file("ziel/");
        fs::create_directories(quelle);
        fs::create_directories(ziel);
        std::vector<exporttest::Row> rows = kNamen;
        for (auto& row : rows) {
            row.path = quelle + row.path;
            writeFile(row.path, row.name);
        }
        fill(rows);
        // Because this has no trailing separator, the expected target paths ziel + name show that
        // the unit adds the separator itself.
        copy.verzeichnis = dir.file("ziel");  // without the trailing separator
    }
    // Field 1 of a row's data is the file path the index stores; the tests read it to see whether
    // a move rewrote it.
    std::string indexpfad(int r) {
        pk::dbrowdata werte;
        EXPECT_TRUE(result.lesedaten_row(r, werte));
        return werte[1];
    }
    std::vector<std::string> log() const {
        // The first four status lines are the fixed heading written at the start of each run (an
        // empty line, the title and two spacer lines), so log() keeps only the per-file lines and
        // the closing ones.
        return {status.lines().begin() + 4, status.lines().end()};
    }

    std::string quelle, ziel;
    pk::TStatusdlgModel status;
    // copy holds result and status; members are built in declaration order, so status must stay
    // declared above copy.
    pk::TDateicopy copy{result, status};
};

TEST_F(CopyMove, OpeningAndTheWindowRules) {
    bool gestoppt = false;
    copy.stopinfothread = [&] { gestoppt = true; };
    // Row 7 is past the four rows: opening fails with the search-first message and leaves the info
    // thread running.
    EXPECT_FALSE(copy.oeffnen(7));
    EXPECT_FALSE(gestoppt);
    copy.verschiebensetzen(true);
    copy.auswahlsetzen(Kopierauswahl::angezeigte);
    // A successful opening stops the info thread and resets the dialog: the selection returns to
    // the current row and both move and index adjustment are off, though they were set just
    // before.
    ASSERT_TRUE(copy.oeffnen(0));
    EXPECT_TRUE(gestoppt);
    EXPECT_EQ(copy.auswahl(), Kopierauswahl::aktuelle);
    EXPECT_EQ(copy.auswahltext(), "Eine Datei ausgewählt.");
    EXPECT_FALSE(copy.verschieben() || copy.indexanpassenan() || copy.indexanpassenaktiv());
    copy.indexanpassensetzen(true);  // disabled while copying
    EXPECT_FALSE(copy.indexanpassenan());
    // Switching to move both enables the adjustment option and turns it on.
    copy.verschiebensetzen(true);
    EXPECT_TRUE(copy.indexanpassenan() && copy.indexanpassenaktiv());
    copy.indexanpassensetzen(false);
    EXPECT_FALSE(copy.indexanpassenan());
    // Going back to copy leaves the adjustment off.
    copy.verschiebensetzen(false);
    EXPECT_FALSE(copy.indexanpassenan());

    // Rows 1 and 2 are marked, so the marked choice counts 2 while the shown choice counts all 4
    // rows.
    result.markrows(1, 2, false);
    copy.auswahlsetzen(Kopierauswahl::markierte);
    EXPECT_EQ(copy.auswahltext(), "Es sind 2 Dateie(n) ausgewählt.");
    copy.auswahlsetzen(Kopierauswahl::angezeigte);
    EXPECT_EQ(copy.auswahltext(), "Es sind 4 Dateie(n) ausgewählt.");
    // The only message shown is the one from the failed opening of row 7.
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!"});
}

TEST_F(CopyMove, CopyingTheCurrentFileKeepsTheIndexAndTheFileDate) {
    // The file date is set back 50 hours, so a copy that keeps the source's date can be told apart
    // from a freshly written file.
    const fs::file_time_type alt =
        fs::last_write_time(quelle + "Männer.mp3") - std::chrono::hours(50);
    fs::last_write_time(quelle + "Männer.mp3", alt);
    dialogs.answers = {pk::DialogButton::Yes};
    EXPECT_TRUE(copy.starten(0));
    EXPECT_EQ(texts(), std::vector<std::string>{"Wollen Sie die Datei(en) kopieren?"});
    // With the default selection only the current row 0 is handled; its source path is the single
    // log line between the heading and the closing pair.
    EXPECT_EQ(status.lines(),
              (std::vector<std::string>{"", "Dateien Kopieren/Verschieben", " ", " ",
                                        quelle + "Männer.mp3", "", "*** Kopiervorgang beendet"}));
    EXPECT_EQ(readFile(ziel + "Männer.mp3"), "Die Ärzte - Männer");
    EXPECT_EQ(fs::last_write_time(ziel + "Männer.mp3"), alt);
    // Copying leaves the source in place and the index path untouched.
    EXPECT_TRUE(fs::exists(quelle + "Männer.mp3"));
    EXPECT_EQ(indexpfad(0), quelle + "Männer.mp3");
    EXPECT_EQ(status.position(), 4);
    EXPECT_TRUE(status.visible());
}

TEST_F(CopyMove, MovingMarkedFilesAdjustsTheIndexAndNeverOverwrites) {
    // A file of the same name already in the target must survive, so moving bo.mp3 is expected to
    // fail rather than replace it.
    writeFile(ziel + "bo.mp3", "schon da");
    fs::copy_file(quelle + "help.mp3", dir.file("HELP.MP3"));
    // unmarkall clears the 1–3 marks, so only rows 0, 1 and 3 end up marked, and row 2 (help.mp3)
    // must stay untouched.
    result.markrows(1, 3, false);
    result.unmarkall();
    result.markrows(0, 1, false);
    result.markrows(3, 3, false);
    copy.verschiebensetzen(true);
    copy.auswahlsetzen(Kopierauswahl::markierte);
    // The last marked row already lies in the target folder (paths equal ignoring case).
    pk::dbrowdata werte;
    ASSERT_TRUE(result.lesedaten_row(3, werte));
    werte[1] = ziel + "SOS.MP3";
    ASSERT_TRUE(result.schreibedaten_row(3, werte));
    writeFile(ziel + "sos.mp3", "hier");
    dialogs.answers = {pk::DialogButton::Yes};
    // The current row 2 is not marked, so with the marked choice it is not handled.
    EXPECT_TRUE(copy.starten(2));
    EXPECT_EQ(log(),
              (std::vector<std::string>{
                  quelle + "Männer.mp3", "Fehler beim Kopieren der Datei:" + quelle + "bo.mp3",
                  "Datei befindet sich schon im Zielordner:" + ziel + "SOS.MP3", "",
                  "*** Kopiervorgang beendet"}));
    // A successful move removes the source and rewrites the row's index path to the target.
    EXPECT_FALSE(fs::exists(quelle + "Männer.mp3"));
    EXPECT_EQ(indexpfad(0), ziel + "Männer.mp3");
    EXPECT_EQ(readFile(ziel + "bo.mp3"), "schon da");
    // After the failed copy the source stays and the index keeps the old path.
    EXPECT_TRUE(fs::exists(quelle + "bo.mp3"));
    EXPECT_EQ(indexpfad(1), quelle + "bo.mp3");
    EXPECT_EQ(readFile(ziel + "sos.mp3"), "hier");
    EXPECT_TRUE(fs::exists(quelle + "help.mp3"));  // not marked
    EXPECT_EQ(texts(), std::vector<std::string>{"Wollen Sie die Datei(en) verschieben?"});
}

// A file of /proc can be read but never deleted, not even by root.
TEST_F(CopyMove, AFailedDeleteLeavesTheCopyAndTheIndex) {
    pk::dbrowdata werte;
    ASSERT_TRUE(result.lesedaten_row(1, werte));
    werte[1] = "/proc/version";
    ASSERT_TRUE(result.schreibedaten_row(1, werte));
    copy.verschiebensetzen(true);
    dialogs.answers = {pk::DialogButton::Yes};
    // The copy to the target succeeds first and only deleting the source fails; the index then
    // keeps the old path while the copy stays in the target.
    copy.starten(1);
    EXPECT_EQ(log()[0], "Fehler beim Löschen der Datei:/proc/version");
    EXPECT_TRUE(fs::exists("/proc/version"));
    EXPECT_FALSE(readFile(ziel + "version").empty());
    EXPECT_EQ(indexpfad(1), "/proc/version");
}

TEST_F(CopyMove, NoMarkedRowsLogsOnlyTheFrame) {
    // Nothing is marked, so the run writes only the heading and the closing lines.
    copy.auswahlsetzen(Kopierauswahl::markierte);
    dialogs.answers = {pk::DialogButton::Yes};
    copy.starten(0);
    EXPECT_EQ(status.lines(), (std::vector<std::string>{"", "Dateien Kopieren/Verschieben", " ",
                                                        " ", "", "*** Kopiervorgang beendet"}));
}

TEST_F(CopyMove, ClosingTheStatusDialogCancelsAfterTheCurrentRow) {
    int runden = 0;
    // The run calls this hook when it lets the dialog process messages; closing the dialog on the
    // second call is the cancel.
    status.onprocessmessages = [&] {
        if (++runden == 2) {
            status.close();
        }
    };
    copy.auswahlsetzen(Kopierauswahl::angezeigte);
    dialogs.answers = {pk::DialogButton::Yes};
    copy.starten(0);
    // The cancel takes effect after the row in progress: three files are logged and copied,
    // sos.mp3 never is, the closing line reads cancelled instead of finished and the bar stands at
    // 3.
    EXPECT_EQ(log(),
              (std::vector<std::string>{quelle + "Männer.mp3", quelle + "bo.mp3",
                                        quelle + "help.mp3", "", "*** Vorgang abgebrochen"}));
    EXPECT_EQ(status.position(), 3);
    EXPECT_FALSE(fs::exists(ziel + "sos.mp3"));
}

TEST_F(CopyMove, NoAnswerNoTargetAndTheFolderPicker) {
    // The window closes after the question whatever the answer, before any line is logged.
    std::vector<size_t> geschlossen;
    // Each close records how many status lines existed at that moment.
    copy.fensterschliessen = [&] { geschlossen.push_back(status.lines().size()); };
    dialogs.answers = {pk::DialogButton::No};
    // Answering No still returns true, but nothing is copied and no status line is written.
    EXPECT_TRUE(copy.starten(0));
    EXPECT_TRUE(status.lines().empty());
    dialogs.answers = {pk::DialogButton::Yes};
    EXPECT_TRUE(copy.starten(0));
    // Both runs closed the window while the status held no lines, which shows the close comes
    // before the log starts.
    EXPECT_EQ(geschlossen, (std::vector<size_t>{0, 0}));
    EXPECT_EQ(log(),
              (std::vector<std::string>{quelle + "Männer.mp3", "", "*** Kopiervorgang beendet"}));
    // A target of blanks only counts as none: starten returns false with a message and does not
    // close the window.
    copy.verzeichnis = "  ";
    EXPECT_FALSE(copy.starten(0));
    EXPECT_EQ(geschlossen.size(), 2u);
    // The picker first returns an empty string, which leaves the target as it was; the second pick
    // takes ziel.
    dialogs.folders = {"", ziel};
    copy.verzeichniswaehlen();
    EXPECT_EQ(copy.verzeichnis, "  ");
    copy.verzeichniswaehlen();
    EXPECT_EQ(copy.verzeichnis, ziel);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Wollen Sie die Datei(en) kopieren?",
                                                 "Wollen Sie die Datei(en) kopieren?",
                                                 "Bitte zuerst ein Zielverzeichnis angeben!"}));
}

TEST_F(CopyMove, WebRowWithoutLocalCopyIsHandedToTheBrowserWithoutALogLine) {
    pk::dbrowdata werte;
    ASSERT_TRUE(result.lesedaten_row(2, werte));
    // The row's path becomes a URL in place of a local file.
    werte[1] = "http://example.invalid/help.mp3";
    ASSERT_TRUE(result.schreibedaten_row(2, werte));
    std::string link;
    copy.oeffnelink = [&](const std::string& l) {
        link = l;
        return true;
    };
    dialogs.answers = {pk::DialogButton::Yes};
    copy.starten(2);
    EXPECT_EQ(link, "http://example.invalid/help.mp3");
    // The URL went to oeffnelink and that row logs no line, only the closing pair.
    EXPECT_EQ(log(), (std::vector<std::string>{"", "*** Kopiervorgang beendet"}));
}

}  // namespace
