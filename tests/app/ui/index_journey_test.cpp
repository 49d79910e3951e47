// A new user's way from an empty data folder to a searchable index and back, through the real
// windows offscreen: the first start's question, the index dialog with a folder of real media
// files, the scanner and progress windows, the search in the main window; then an update after
// a new file, a backup and the deletion in "Indexverwaltung".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <filesystem>

#include "indexing/indexverwaltung_unit.h"
#include "indexing/ui/indexerstellen_qt.h"
#include "indexing/ui/indexverwaltung_qt.h"
#include "indexing/ui/indexwindows.h"
#include "indexing/ui/statusframe_qt.h"
#include "indexing/ui/subdirectory_qt.h"
#include "tests/app/ui/mainform_driver.h"
#include "tests/indexing/indexing_test_util.h"
#include "tests/indexing/ui/filetype_question.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pktest::pressButton;

constexpr int kWaitMs = 60000;

struct IndexJourney : pktest::MainformTest {
    std::string music() const { return dir.sub("Musik/"); }
    std::string indexFile(const char* ext) const { return dataPath() + "/index/Sammlung" + ext; }
    pk::TIndexWindows& indexWindows() { return *form->indexWindows(); }
    QWidget* creation() { return &indexWindows().creationWindow(); }
    QString label(QWidget* window, const char* name) {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    }
    // "Index Erstellen / Aktualisieren", and the build until its end on the worker.
    bool createIndex() {
        QSignalSpy finished(&indexWindows(), &pk::TIndexWindows::buildFinished);
        EXPECT_TRUE(pressButton(creation(), QStringLiteral("Index Erstellen / Aktualisieren")));
        EXPECT_TRUE(finished.count() > 0 || finished.wait(kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, kWaitMs));
        // The lock timer gives the main window back once the progress window has gone.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->isEnabled(); }, kWaitMs));
        return finished.count() > 0 && finished.front().at(1).toBool();
    }
    // The index management through the main window's "Index" button.
    pk::TIndexverwaltungQt* openManagement() {
        auto* manager = windows->as<pk::TIndexverwaltungQt>("Tindexverwaltung");
        EXPECT_TRUE(pressButton(form.get(), QStringLiteral("Index")));
        EXPECT_TRUE(manager->isVisible());
        return manager;
    }
    QStringList managedNames(pk::TIndexverwaltungQt* manager) {
        QStringList names;
        QAbstractItemModel* model =
            manager->findChild<QListView*>(QStringLiteral("indexliste"))->model();
        for (int r = 0; r < model->rowCount(); ++r)
            names << model->index(r, 0).data().toString();
        return names;
    }
    // The summary of a build, without its duration.
    static std::string summary(int added) {
        return "Index wurde erstellt/aktualisiert\n\rentfernte Dateien: 0\n\raktualisierte "
               "Dateien: 0\n\rhinzugefügte Dateien: " +
               std::to_string(added) + "\n\r\n\rDauer: ";
    }
    bool shownStartingWith(const std::string& start) {
        for (const std::string& text : dialogs.texts()) {
            if (text.rfind(start, 0) == 0)
                return true;
        }
        return false;
    }
};

TEST_F(IndexJourney, FromAnEmptyDataFolderToASearchedUpdatedSavedAndDeletedIndex) {
    indextest::put("indexing/artist_title.mp3", music() + "Künstler/01 Lied.mp3");
    indextest::put("indexing/only_title.ogg", music() + "Gesang.ogg");
    indextest::put("indexing/placeholder.flac", music() + "Sampler/platzhalter.flac");
    ASSERT_FALSE(fs::exists(dataPath()));

    // The first start asks whether to scan now; "Ja" opens the index dialog.
    dialogs.answers = {pk::DialogButton::Yes};
    startProgram();
    ASSERT_TRUE(QTest::qWaitFor([&] { return creation()->isVisible(); }, 5000));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Es ist zur Zeit kein Index geladen.\n\rMöchten Sie jetzt "
                                       "Ihre Datenträger nach Mediendateien durchsuchen lassen?"});
    EXPECT_EQ(form->indexSelectorText(), std::string(pk::kKeinIndex));
    EXPECT_EQ(creation()->windowTitle(), QStringLiteral("Erstellen/Aktualisieren eines Index"));
    auto* name = creation()->findChild<QComboBox*>(QStringLiteral("indexname"));
    EXPECT_EQ(name->currentText(), QStringLiteral("meine Mediendateien"));

    // The folder through the chooser and the file-type question; the scanner reads it.
    dialogs.folders.push_back(music());
    pktest::answerFileTypes(pktest::kAllMediaFiles);
    ASSERT_TRUE(pressButton(creation(), QStringLiteral("Verzeichnis(e) hinzufügen")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !indexWindows().busy(); }, kWaitMs));
    EXPECT_EQ(label(creation(), "dateianzahl"), QStringLiteral("=> 3 Datei(n)"));
    EXPECT_EQ(indexWindows().scannerWindow().windowTitle(),
              QStringLiteral("Lese Verzeichnisse (abgeschlossen)"));
    EXPECT_FALSE(indexWindows().scannerWindow().isVisible());  // nothing in its log

    name->lineEdit()->setText(QStringLiteral("Sammlung"));
    ASSERT_TRUE(createIndex());
    EXPECT_FALSE(creation()->isVisible());
    EXPECT_TRUE(shownStartingWith(summary(3))) << dialogs.texts().back();
    pk::TStatusframeQt& progress = indexWindows().statusWindow();
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Einlesen abgeschlossen"));
    EXPECT_EQ(label(&progress, "erledigt"), QStringLiteral("3"));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(fs::exists(indexFile(".db")));
    EXPECT_TRUE(fs::exists(indexFile(".ini")));

    // The main window took the new index and searches it.
    EXPECT_EQ(form->indexSelectorText(), "Sammlung");
    ASSERT_TRUE(pressButton(form.get(), QStringLiteral("Alle")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->searching(); }, kWaitMs));
    EXPECT_EQ(hits(), "3 Dat.");
    QStringList all = gridTitles();
    all.sort();
    EXPECT_EQ(all, (QStringList{"  Künstler - Lied", "  Solo Gesang", "  platzhalter"}));
    search("lied");
    EXPECT_EQ(hits(), "1 Dat.");
    EXPECT_EQ(cell(0, 0), "  Künstler - Lied");

    // A new file, and "Aktualisieren" in the index management: the saved folder is offered,
    // the quick update reads only the new file.
    indextest::put("indexing/ohne Tags.wav", music() + "Neu/ohne Tags.wav");
    pk::TIndexverwaltungQt* manager = openManagement();
    EXPECT_EQ(managedNames(manager), QStringList{"Sammlung"});
    EXPECT_EQ(manager->logic().selected, "Sammlung");
    dialogs.shown.clear();
    dialogs.answers = {pk::DialogButton::Yes};
    ASSERT_TRUE(pressButton(manager, QStringLiteral("Aktualisieren")));
    EXPECT_FALSE(manager->isVisible());
    ASSERT_TRUE(creation()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown.empty(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !indexWindows().busy(); }, kWaitMs));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{
                  "Wollen Sie den Index \"Sammlung\" mit den selben Pfaden wie beim "
                  "Erstellen/letzten Aktualisiervorgang aktualisieren?\n\rUnterverzeichnisse und "
                  "Dateien werden dabei selbstverständlich neu eingelesen!\n\r\n\rVerzeichnisse:"
                  "\n\r" +
                  music() + "\r"});
    EXPECT_EQ(label(creation(), "dateianzahl"), QStringLiteral("=> 4 Datei(n)"));
    ASSERT_TRUE(createIndex());
    EXPECT_TRUE(shownStartingWith(summary(1))) << dialogs.texts().back();
    const std::string noRateLine = " Min.\n\r\n\r";  // an update has no rate line
    EXPECT_TRUE(dialogs.texts().back().ends_with(noRateLine)) << dialogs.texts().back();
    search("ohne");
    EXPECT_EQ(hits(), "1 Dat.");
    EXPECT_EQ(gridTitles(),
              QStringList{QStringLiteral("  ohne Tags")});  // cached cells stay stale offscreen

    // "Sichern (Backup)" copies the index and its settings into the chosen folder, and never
    // over files already there.
    const std::string backup = dir.sub("Sicherung/");
    fs::create_directories(backup);
    manager = openManagement();
    dialogs.shown.clear();
    dialogs.folders.push_back(backup);
    ASSERT_TRUE(pressButton(manager, QStringLiteral("Sichern (Backup)")));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    ASSERT_TRUE(fs::exists(backup + "Sammlung.db"));
    ASSERT_TRUE(fs::exists(backup + "Sammlung.ini"));
    EXPECT_EQ(pk::testing::readBytes(backup + "Sammlung.db"),
              pk::testing::readBytes(indexFile(".db")));
    dialogs.folders.push_back(backup);
    ASSERT_TRUE(pressButton(manager, QStringLiteral("Sichern (Backup)")));
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Fehler beim Kopieren " + indexFile(".db"),
                                        "Fehler beim Kopieren " + indexFile(".ini")}));

    // "Löschen" asks; "Ja" removes the index and its settings, the main window has none left.
    dialogs.shown.clear();
    dialogs.answers = {pk::DialogButton::Yes};
    ASSERT_TRUE(pressButton(manager, QStringLiteral("Löschen")));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{
                  "Nicht im Index gespeicherte Informationen gehen dabei verloren,\n\rSie sollten "
                  "vorher ein Backup über die Indexverwaltung erstellen!\n\r\n\rWollen Sie den "
                  "Index \"Sammlung\" wirklich löschen?"});
    EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Warning);
    EXPECT_FALSE(fs::exists(indexFile(".db")));
    EXPECT_FALSE(fs::exists(indexFile(".ini")));
    EXPECT_TRUE(managedNames(manager).isEmpty());
    ASSERT_TRUE(pressButton(manager, QStringLiteral("Schließen")));
    EXPECT_EQ(form->indexSelectorText(), std::string(pk::kKeinIndex));
    // A search now offers to build an index; "Nein" leaves the grid empty.
    dialogs.shown.clear();
    dialogs.answers = {pk::DialogButton::No};
    search("lied");
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Es ist zur Zeit kein Index geladen,\n\rmöchten Sie jetzt "
                                       "Ihre Datenträger nach Mediendateien durchsuchen lassen?"});
    EXPECT_EQ(hits(), "0 Dat.");
    EXPECT_FALSE(creation()->isVisible());
}

}  // namespace
