// Delete, fast copy, clipboard, open, cover, help, the tray's close check and the column button.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/commands/commands_fixture.h"
#include "tests/support/temp_dir.h"

namespace pk::test {
namespace {

using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

// The first deletion is answered No and keeps the file. The second uses no queued answer and
// removes it. Row 1 of three then still is selected and now holds "Drei".
TEST_F(CommandsTest, DeleteFileRemovesFileAndRowAndReselects) {
    build();
    window_.current = 1;
    dialogs_.answers = {DialogButton::No};
    commands_->deleteFile();
    EXPECT_TRUE(fs::exists(files_[1]));
    EXPECT_EQ(window_.events, (Texts{"info stop", "info start"}));

    window_.events.clear();
    commands_->deleteFile();  // Yes
    EXPECT_FALSE(fs::exists(files_[1]));
    EXPECT_EQ(names(), (Texts{"Eins", "Drei"}));
    EXPECT_EQ(window_.selected, (std::vector<int32_t>{1}));
    EXPECT_EQ(window_.events, (Texts{"info stop", "search"}));
    EXPECT_EQ(dialogs_.texts(), (Texts{"Wollen Sie diese Datei wirklich löschen?",
                                       "Wollen Sie diese Datei wirklich löschen?"}));
    EXPECT_TRUE(traced("Thread 01:3 stoppen"));
    EXPECT_TRUE(traced("Datei löschen: " + files_[1]));
}

// The file is gone from disk before deletion, yet the row is still removed. Selection falls back
// to the new last row, 1.
TEST_F(CommandsTest, DeletingAVanishedFileStillRemovesItsRow) {
    build();
    fs::remove(files_[2]);
    window_.current = 2;
    commands_->deleteFile();
    EXPECT_EQ(names(), (Texts{"Eins", "Zwei"}));
    EXPECT_EQ(window_.selected, (std::vector<int32_t>{1}));  // the old row is past the end
    EXPECT_EQ(dialogs_.texts(), (Texts{"Wollen Sie diese Datei wirklich löschen?"}));
}

TEST_F(CommandsTest, DeleteMarkedRemovesTheRowsEvenWhenDeletingFails) {
    // /proc/version exists as a file that nobody, root included, can delete.
    build({{"Eins", files_[0], {}}, {"Kern", "/proc/version", {}}, {"Drei", files_[2], {}}});
    // Marks rows 0 and 1. Both rows disappear from the list even though deleting /proc/version
    // fails, and that failure is listed in the status window.
    result_.markrows(0, 1, false);
    window_.current = 2;
    commands_->deleteMarked();
    EXPECT_FALSE(fs::exists(files_[0]));
    EXPECT_TRUE(fs::exists(files_[2]));
    EXPECT_EQ(names(), (Texts{"Drei"}));
    EXPECT_EQ(window_.status.lines(), (Texts{"", "Dateien löschen", " ", " ", files_[0],
                                             "Fehler beim löschen von:/proc/version"}));
    EXPECT_EQ(window_.status.max(), 3);
    EXPECT_EQ(window_.status.position(), 3);
    // Only one row remains, so the old current row 2 has no row to move to and nothing is
    // selected.
    EXPECT_TRUE(window_.selected.empty());  // the old row 2 lies past the end twice over
    EXPECT_EQ(dialogs_.texts(), (Texts{"Wollen Sie alle markierten Dateien wirklich löschen?"}));
    EXPECT_TRUE(traced("Datei löschen (mehrfach): " + files_[0]));
}

TEST_F(CommandsTest, ClosingTheStatusDialogCancelsDeleteMarked) {
    build();
    result_.markrows(0, 2, false);
    // Closing the status dialog while events are processed stops the loop after the first file.
    // The remaining marked file stays on disk.
    window_.status.onprocessmessages = [this] { window_.status.close(); };
    commands_->deleteMarked();
    EXPECT_FALSE(fs::exists(files_[0]));
    EXPECT_TRUE(fs::exists(files_[1]));
    EXPECT_EQ(window_.status.lines(), (Texts{"", "Dateien löschen", " ", " ", files_[0], "",
                                             "*** Löschvorgang abgebrochen"}));
    EXPECT_EQ(names(), (Texts{"Eins", "Zwei", "Drei"}));  // not searched again
    EXPECT_EQ(window_.events, (Texts{"info stop"}));
}

TEST_F(CommandsTest, FastCopyNeverReplacesAnExistingFile) {
    build();
    window_.current = 0;
    // The first call runs with fast copy inactive. The second has a target folder that does not
    // exist yet. Each gives its own message.
    commands_->fastCopy();
    konfig().FASTCOPY_aktiv = true;
    konfig().FASTCOPY_Ziel = root_ + "/ziel";
    commands_->fastCopy();
    EXPECT_EQ(dialogs_.texts(),
              (Texts{"Schnellkopierfunktion ist nicht aktiv, bitte sehen Sie in der "
                     "Konfiguration nach!",
                     "Schnellkopierfunktion:\n\rDas angegebene Zielverzeichnis existiert nicht!"}));

    dialogs_.shown.clear();
    mkdir(konfig().FASTCOPY_Ziel.c_str(), 0700);
    commands_->fastCopy();
    EXPECT_EQ(readBytes(root_ + "/ziel/eins.mp3"), "eins.mp3");
    // A target file that already exists keeps its bytes, and the copy attempt is reported as an
    // error instead.
    writeBytes(root_ + "/ziel/zwei.mp3", "alt");
    window_.current = 1;
    commands_->fastCopy();
    EXPECT_EQ(readBytes(root_ + "/ziel/zwei.mp3"), "alt");
    EXPECT_EQ(dialogs_.texts(),
              (Texts{"Fehler beim kopieren der Datei nach " + root_ + "/ziel/zwei.mp3"}));
    EXPECT_EQ(window_.events, (Texts{"wait on", "wait off", "wait on", "wait off"}));

    dialogs_.shown.clear();
    // An empty result list makes fast copy ask for a search first.
    result_.clear();
    commands_->fastCopy();
    EXPECT_EQ(dialogs_.texts(),
              (Texts{"Schnellkopierfunktion:\n\rSie müssen zuerst über die Suchfunktion "
                     "Mediendateien suchen bevor Sie diese kopieren können!"}));
}

TEST_F(CommandsTest, ClipboardTakesTheChosenExistingFilesInRowOrder) {
    build();
    window_.current = 1;
    // Without a choice set, the choice window counts as closed, so the clipboard stays empty.
    commands_->copyToClipboard();  // the choice window closed
    EXPECT_TRUE(window_.clipboard.empty());
    EXPECT_EQ(window_.events, (Texts{"info stop"}));
    EXPECT_TRUE(traced("Datei(en) in Zwischenablage"));

    window_.choice = cc_aktuelle;
    // With file 1 still present, "current" puts it alone on the clipboard.
    commands_->copyToClipboard();
    EXPECT_TRUE(traced("Datei in die Zwischenablage"));
    result_.markrows(2, 2, false);
    result_.markrows(0, 1, false);
    fs::remove(files_[1]);
    // The current file is now missing, so a message is shown and no clipboard entry is added. The
    // later "marked" and "shown" choices leave the missing file out without a message.
    commands_->copyToClipboard();
    EXPECT_EQ(dialogs_.texts(), (Texts{"Datei \"" + files_[1] + "\" existiert nicht!"}));

    window_.choice = cc_markierte;
    result_.markrows(1, 1, true);
    commands_->copyToClipboard();
    EXPECT_TRUE(traced("markierte Dateien in die Zwischenablage"));
    window_.choice = cc_gezeigte;
    commands_->copyToClipboard();
    EXPECT_TRUE(traced("gezeigte Dateien in die Zwischenablage"));
    EXPECT_EQ(window_.clipboard,
              (std::vector<Texts>{{files_[1]}, {files_[0], files_[2]}, {files_[0], files_[2]}}));
}

TEST_F(CommandsTest, OpenFolderTakesTheDownloadFolderForWebRows) {
    // A row whose path is a web address opens the configured download folder. A local row opens
    // its own folder, with a trailing slash.
    build({{"Eins", files_[0], {}}, {"Netz", "http://example.invalid/lied.mp3", {}}});
    window_.current = 0;
    commands_->openFolder();
    window_.current = 1;
    commands_->openFolder();
    EXPECT_EQ(launcher_.opened, (Texts{root_ + "/musik/", konfig().DOWNLOADDIR}));
    EXPECT_TRUE(dialogs_.texts().empty());
}

TEST_F(CommandsTest, OpenWithAsksTheDesktopChooserAndFallsBackToTheDefaultProgram) {
    const std::string name = writeFile("musik/a b'ü?.mp3", "x");
    build({{"Sonder", name, {}}});
    commands_->openWith();
    ASSERT_FALSE(chooser_.empty());
    EXPECT_EQ(chooser_[0], "gdbus");
    // The file URI is percent-encoded: space becomes %20, the apostrophe %27, ü its UTF-8 bytes
    // %C3%BC, and ? becomes %3F.
    EXPECT_EQ(chooser_[chooser_.size() - 2], "'file://" + root_ + "/musik/a%20b%27%C3%BC%3F.mp3'");
    EXPECT_EQ(chooser_.back(), "{'ask': <true>}");
    EXPECT_TRUE(launcher_.opened.empty());
    EXPECT_TRUE(traced("Datei \"öffnen mit\" " + name));
    EXPECT_TRUE(traced("Thread 01:13 stoppen"));

    // When the desktop chooser fails, the file is opened with the default program instead.
    chooserAnswers_ = false;
    commands_->openWith();
    EXPECT_EQ(launcher_.opened, (Texts{name}));
}

TEST_F(CommandsTest, CoverInfoBoxAndHelp) {
    build();
    window_.current = 0;
    // With no folder.jpg yet, this call only shows the "no cover" message. The second call hands
    // the picture path to the window.
    commands_->coverFromFolder();
    writeFile("musik/folder.jpg", "jpg");
    commands_->coverFromFolder();
    EXPECT_EQ(window_.pictures, (Texts{root_ + "/musik/folder.jpg"}));

    commands_->infoBox();
    EXPECT_EQ(window_.infoBoxes, (std::vector<int32_t>{0}));
    EXPECT_TRUE(traced("DateiInfobox zeigen: " + files_[0]));

    // The first help call finds no manual and shows a message. After the PDF is written next to
    // the data, the second call opens it.
    commands_->help();
    writeFile("Plattenkiste_Handbuch.pdf", "%PDF");
    commands_->help();
    EXPECT_EQ(launcher_.opened, (Texts{root_ + "/Plattenkiste_Handbuch.pdf"}));
    EXPECT_EQ(dialogs_.texts(),
              (Texts{"Im Verzeichnis " + root_ + "/musik liegt kein Cover!",
                     "Die Hilfedatei wurde auf Ihrem lokalen Rechner nicht gefunden, bitte gehen "
                     "Sie auf die Webseite, dort finden Sie eine Kopie der Dokumentation!"}));
}

TEST_F(CommandsTest, TrayCloseWhileBusyShowsTheBusyMessage) {
    build();
    // Closing is allowed while the window is enabled. A disabled window refuses and shows the busy
    // message.
    EXPECT_TRUE(commands_->trayClose());
    window_.enabled = false;
    EXPECT_FALSE(commands_->trayClose());
    EXPECT_EQ(dialogs_.texts(),
              (Texts{"Das Programm ist grad beschäftigt und kann daher nicht geschlossen "
                     "werden.\n\rBitte schließen Sie alle Menüs!"}));
}

TEST_F(CommandsTest, SortUsesTheDirectionSettingAndTheInformationThreadState) {
    build();
    konfig().sortaufsteigend = false;
    window_.reading = true;
    // Sorting is refused while the information thread is still reading. Once reading ends, a
    // descending sort by name gives Zwei, Eins, Drei.
    EXPECT_FALSE(commands_->sort(rs_name));
    window_.reading = false;
    EXPECT_TRUE(commands_->sort(rs_name));
    EXPECT_EQ(names(), (Texts{"Zwei", "Eins", "Drei"}));
    EXPECT_TRUE(traced("Einträge in Suchergebnis sortieren\n\r3 Dat. -> Sortiere nach:1"));
    EXPECT_EQ(dialogs_.texts(), (Texts{"Es wurden noch nicht alle Dateien eingelesen, bitte "
                                       "versuchen Sie es später noch einmal!"}));
}

// The button is 100 wide, so x=10 is in the left half and widens the column by 10, while x=70
// narrows it by 10. The result is capped at grid minus 50, so 545 becomes 550. A 40-wide grid
// gives a cap of -10, which is clamped to 0.
TEST(ColumnWidthButton, LeftHalfWidensRightHalfNarrowsWithinTheGrid) {
    const struct {
        int32_t x, current, grid, expected;
    } cases[] = {
        {10, 200, 600, 210},                       // left half
        {70, 200, 600, 190},                       // right half
        {10, 545, 600, 550},                       // never past grid - 50
        {10, 550, 600, 550}, {10, 575, 600, 550},  // a width left over from a wider grid shrinks
        {70, 20, 600, 20},                         // not narrower than 20 by the button
        {70, 25, 600, 15},   {10, 10, 40, 0},      // a tiny grid gives no negative width
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spaltenpositionNachKlick(c.x, 100, c.current, c.grid), c.expected)
            << c.x << " " << c.current << " " << c.grid;
    }
}

TEST_F(CommandsTest, ColumnWidthButtonStoresTheWidthAndMarksAnEmptyFirstRow) {
    build();
    konfig().Spaltenposition = 200;
    // x=5 lies in the left half of a 60-wide button, so the stored width 200 grows to 210 and is
    // saved to the configuration.
    EXPECT_EQ(commands_->columnWidthButton(5, 60, 800), 210);
    EXPECT_EQ(konfig().Spaltenposition, 210);
    EXPECT_EQ(result_.grid().getcell(kRgColInfo, 0), "<-");
    result_.grid().setcell(kRgColInfo, 0, "3:07");
    // The "<-" marker is written only into an empty info cell, so the existing "3:07" is left
    // alone.
    commands_->columnWidthButton(50, 60, 800);
    EXPECT_EQ(result_.grid().getcell(kRgColInfo, 0), "3:07");
}

}  // namespace
}  // namespace pk::test
