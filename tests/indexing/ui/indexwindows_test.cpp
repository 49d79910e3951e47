// The index creation windows driven through their controls offscreen: a real index built from
// real media files on the worker, the progress window's texts, pause and cancel, the messages.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <set>

#include "indexing/indexverwaltung_unit.h"
#include "indexing/ui/indexerstellen_qt.h"
#include "indexing/ui/indexwindows.h"
#include "indexing/ui/statusframe_qt.h"
#include "indexing/ui/subdirectory_qt.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "platform/textrules.h"
#include "settings/konfig.h"
#include "tests/indexing/indexing_test_util.h"
#include "tests/indexing/ui/filetype_question.h"
#include "tests/support/accessible.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using indextest::TempDir;

// Upper bound in milliseconds for every wait on the worker. The QTRY macros and QSignalSpy::wait
// poll with the event loop running and return as soon as the condition holds, so a fast run never
// waits the full two minutes.
constexpr int kWaitMs = 120000;

using pktest::answerFileTypes;

// Each test gets a temporary tree with three media files under Musik, two of them in the subfolder
// Unter, plus an empty index folder, scripted dialogs and a TIndexWindows rooted at the tree.
// `calls` records the before and after build hooks in the order they fire.
class IndexWindows : public ::testing::Test {
  protected:
    // konfig() and platzhalterworte() are reached through shared accessors, not fixture members,
    // so the settings these tests rely on are set again before every test.
    void SetUp() override {
        initfiletypes("", "", "");
        konfig().indexausnetzwerkladen = false;
        konfig().indexmemmode = kMemModeAll;
        fs::create_directories(tmp.path("index"));
        // A walk with subfolders finds all three files, which is where the expected "=> 3
        // Datei(n)" comes from.
        indextest::put("indexing/artist_title.mp3", tmp.path("Musik/a.mp3"));
        indextest::put("indexing/only_title.ogg", tmp.path("Musik/Unter/Grüße.ogg"));
        indextest::put("indexing/placeholder.flac", tmp.path("Musik/Unter/c.flac"));
        // PlaceholderWordsAreEditedInTheirDialog writes entry 12, so the defaults are restored
        // here.
        platzhalterworte() = defaultPlatzhalter();
        // The hooks only append to `calls`; tests compare it with {"before", "after <name>
        // ok|failed"}.
        windows.beforeBuild = [this] { calls.push_back("before"); };
        windows.afterBuild = [this](const std::string& name, bool ok) {
            calls.push_back("after " + name + (ok ? " ok" : " failed"));
        };
    }

    QWidget* dialog() { return &windows.creationWindow(); }
    template <typename Widget>
    Widget* child(QWidget* window, const char* name) {
        return window->findChild<Widget*>(QLatin1String(name));
    }
    QString text(QWidget* window, const char* label) {
        return child<QLabel>(window, label)->text();
    }
    // The caption must match exactly; callers assert the returned bool, so a button that is
    // missing or renamed fails the test at the press.
    bool press(QWidget* window, const QString& caption) {
        return pktest::pressButton(window, caption);
    }
    // Adds a folder through the button: the folder chooser answers `folder`, the file-type
    // question `choice`; waits for the walk.
    void addFolder(const std::string& folder, const QString& choice) {
        // The answers are queued before the press because the scripted folder chooser and
        // file-type question take them from `d` while the button handler runs. waitIdle then lets
        // the directory walk on the worker finish.
        d.folders.push_back(folder);
        answerFileTypes(choice);
        ASSERT_TRUE(press(dialog(), QStringLiteral("Verzeichnis(e) hinzufügen")));
        waitIdle();
    }
    // Fails the test if the worker is still busy after kWaitMs.
    void waitIdle() { QTRY_VERIFY_WITH_TIMEOUT(!windows.busy(), kWaitMs); }
    void setName(const QString& name) {
        // The name goes through the combo's line edit, the same field the user types into.
        child<QComboBox>(dialog(), "indexname")->lineEdit()->setText(name);
    }
    // One line per added folder, read from column 0 of the list view's model, with suffixes such
    // as " [mit Unterverzeichnissen]".
    QStringList folderLines() {
        QStringList lines;
        QAbstractItemModel* model = child<QListView>(dialog(), "verzeichnisse")->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            lines << model->index(r, 0).data().toString();
        }
        return lines;
    }
    bool create() {
        // The spy exists before the press, so a buildFinished emitted during the press is counted.
        // count() is checked first because wait() only returns on a later emission.
        QSignalSpy finished(&windows, &TIndexWindows::buildFinished);
        EXPECT_TRUE(press(dialog(), QStringLiteral("Index Erstellen / Aktualisieren")));
        EXPECT_TRUE(finished.count() > 0 || finished.wait(kWaitMs));
        // Argument 1 of buildFinished is the success flag; the result is false if the signal never
        // came.
        return finished.count() > 0 && finished.front().at(1).toBool();
    }
    std::set<std::string> indexPaths(const std::string& name) {
        // Opens the named index with a fresh grid. The set stays empty if it cannot be opened, so
        // callers compare against the whole expected set. Column 1 of each row holds the indexed
        // file path.
        TDbDynGrid grid("test");
        std::set<std::string> paths;
        if (!grid.db_init(tmp.dir("index"), Rdnamen{name}, kMemModeAll, true)) {
            return paths;
        }
        for (int64_t r = 0; r < grid.rowcount(); ++r) {
            paths.insert(grid.getcell(1, r));
        }
        grid.db_done();
        return paths;
    }

    // Declaration order matters: members are built top to bottom, so tmp exists before `windows`
    // takes tmp.path(""), and d before `scope` takes it. `windows` is destroyed first.
    TempDir tmp;
    ScriptedDialogs d;
    ScopedDialogs scope{d};
    std::vector<std::string> calls;
    TIndexWindows windows{tmp.path(""), ""};
};

TEST_F(IndexWindows, BuildsAnIndexFromAFolderAddedThroughTheDialog) {
    // kKeinIndex as the current name still leaves the name field proposing "meine Mediendateien".
    windows.openCreation(false, std::string(kKeinIndex));
    QWidget* dlg = dialog();
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->objectName(), QStringLiteral("indexerstellen"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Erstellen/Aktualisieren eines Index"));
    EXPECT_EQ(pktest::unreachableControls(dlg), QStringList());
    EXPECT_EQ(child<QComboBox>(dlg, "indexname")->currentText(),
              QStringLiteral("meine Mediendateien"));
    EXPECT_EQ(text(dlg, "dateianzahl"), QStringLiteral("=> 0 Datei(n)"));
    // The tester checks the folder model's consistency for the rest of the test, including the
    // rows added by addFolder and removed when the index is deleted.
    QAbstractItemModelTester tester(child<QListView>(dlg, "verzeichnisse")->model());

    addFolder(tmp.dir("Musik"), QStringLiteral("alle Mediendateien (Audio und Video) in allen "
                                               "Formaten"));
    EXPECT_EQ(text(dlg, "dateianzahl"), QStringLiteral("=> 3 Datei(n)"));
    EXPECT_EQ(folderLines(),
              QStringList{QString::fromStdString(tmp.dir("Musik")) + " [mit Unterverzeichnissen]"});
    // After a walk with nothing logged the scanner window is hidden again, but its title still
    // reports the walk as finished. Compare AScannerLogKeepsItsWindowOpenUntilClosed, where the
    // window stays open.
    EXPECT_FALSE(windows.scannerWindow().isVisible());
    EXPECT_EQ(windows.scannerWindow().windowTitle(),
              QStringLiteral("Lese Verzeichnisse (abgeschlossen)"));

    setName(QStringLiteral("Testindex"));
    // create() also fails here if buildFinished reports failure.
    ASSERT_TRUE(create());
    EXPECT_FALSE(dlg->isVisible());
    // Each hook fired once per build, "before" ahead of "after".
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after Testindex ok"}));
    EXPECT_EQ(indexPaths("Testindex"),
              (std::set<std::string>{tmp.path("Musik/a.mp3"), tmp.path("Musik/Unter/Grüße.ogg"),
                                     tmp.path("Musik/Unter/c.flac")}));
    EXPECT_TRUE(fileExists(tmp.path("index/Testindex.ini")));
    ASSERT_FALSE(d.texts().empty());
    // rfind(prefix, 0) == 0 is a starts-with test. The duration after "Dauer: " varies between
    // runs, so only the prefix is compared. Lines in these messages are separated by "\n\r".
    EXPECT_EQ(d.texts().back().rfind("Index wurde erstellt/aktualisiert\n\rentfernte Dateien: 0"
                                     "\n\raktualisierte Dateien: 0\n\rhinzugefügte Dateien: 3"
                                     "\n\r\n\rDauer: ",
                                     0),
              0u)
        << d.texts().back();

    TStatusframeQt& status = windows.statusWindow();
    EXPECT_EQ(status.objectName(), QStringLiteral("statusframe"));
    EXPECT_FALSE(status.isVisible());  // an empty log closes it
    EXPECT_EQ(status.windowTitle(), QStringLiteral("Einlesen abgeschlossen"));
    EXPECT_EQ(text(&status, "gesamt"), QStringLiteral("3"));
    EXPECT_EQ(text(&status, "erledigt"), QStringLiteral("3"));
    EXPECT_EQ(text(&status, "verbleibend"), QStringLiteral("0"));
    EXPECT_EQ(text(&status, "aktion"), QStringLiteral("fertig"));
    EXPECT_EQ(text(&status, "zeitprodatei"), QStringLiteral("--"));
    // Once the build ends, the cancel button turns into "Schließen" and the pause button is
    // hidden.
    EXPECT_EQ(child<QPushButton>(&status, "abbrechen")->text(), QStringLiteral("Schließen"));
    EXPECT_FALSE(child<QPushButton>(&status, "pause")->isVisibleTo(&status));

    // Opened again for an update, the saved folders are offered after 250 ms.
    d.answers = {DialogButton::Yes};
    // The confirmation about reusing the saved folders is answered Yes from d.answers. Then the
    // test waits for that message and for the walk it starts.
    windows.openCreation(true, "Testindex");
    QTRY_VERIFY_WITH_TIMEOUT(!d.shown.empty() && d.shown.back().kind == MessageKind::Confirmation,
                             kWaitMs);
    waitIdle();
    EXPECT_EQ(d.shown.back().text,
              "Wollen Sie den Index \"Testindex\" mit den selben Pfaden wie beim "
              "Erstellen/letzten Aktualisiervorgang aktualisieren?\n\rUnterverzeichnisse und "
              "Dateien werden dabei selbstverständlich neu eingelesen!\n\r\n\rVerzeichnisse:\n\r" +
                  tmp.dir("Musik") + "\r");
    // The saved folder is walked again and gives the same three files.
    EXPECT_EQ(text(dlg, "dateianzahl"), QStringLiteral("=> 3 Datei(n)"));
    ASSERT_TRUE(create());
    // Nothing on disk changed since the first build, so the update adds 0 files.
    EXPECT_EQ(d.texts().back().rfind("Index wurde erstellt/aktualisiert\n\rentfernte Dateien: 0"
                                     "\n\raktualisierte Dateien: 0\n\rhinzugefügte Dateien: 0",
                                     0),
              0u)
        << d.texts().back();

    // "Löschen" asks, deletes the index and its configuration and tells the main window.
    windows.openCreation(false, "Testindex");
    // The spy is set up before the press, because deletion and indexDeleted happen inside the
    // press.
    QSignalSpy deleted(&windows, &TIndexWindows::indexDeleted);
    d.answers = {DialogButton::Yes};
    ASSERT_TRUE(press(dlg, QStringLiteral("Löschen")));
    EXPECT_EQ(d.texts().back(),
              "Nicht im Index gespeicherte Informationen gehen dabei verloren,\n\rSie sollten "
              "vorher ein Backup über die Indexverwaltung erstellen!\n\r\n\rWollen Sie den "
              "Index \"Testindex\" wirklich löschen?");
    EXPECT_FALSE(fileExists(tmp.path("index/Testindex.db")));
    EXPECT_FALSE(fileExists(tmp.path("index/Testindex.ini")));
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.front().at(0).toString(), QStringLiteral("Testindex"));
    // Testindex was the only index, so the name list is empty after deleting it.
    EXPECT_EQ(child<QComboBox>(dlg, "indexname")->count(), 0);
}

TEST_F(IndexWindows, RefusalsAndQuestionsShowTheirTexts) {
    windows.openCreation(false, "");
    QWidget* dlg = dialog();
    // Choosing "nur Audiodateien" adds the " [nur Audio]" suffix to the folder line.
    addFolder(tmp.dir("Musik"), QStringLiteral("nur Audiodateien"));
    EXPECT_EQ(folderLines(), QStringList{QString::fromStdString(tmp.dir("Musik")) +
                                         " [mit Unterverzeichnissen] [nur Audio]"});
    // The same folder again is refused before the file types are asked.
    d.folders.push_back(tmp.dir("Musik"));
    ASSERT_TRUE(press(dlg, QStringLiteral("Verzeichnis(e) hinzufügen")));
    EXPECT_EQ(d.texts().back(), "Diesen Pfad wurde schon hinzugefügt!");
    // A cancelled file-type question adds nothing.
    addFolder(tmp.dir("Musik/Unter"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(folderLines().size(), 1);

    // A name of only spaces is refused like an empty one.
    setName(QStringLiteral("  "));
    ASSERT_TRUE(press(dlg, QStringLiteral("Index Erstellen / Aktualisieren")));
    EXPECT_EQ(d.texts().back(), "Sie müssen einen Indexnamen angeben!");
    // "Neu beginnen" empties the folder list and resets the count to zero.
    ASSERT_TRUE(press(dlg, QStringLiteral("Neu beginnen")));
    EXPECT_TRUE(folderLines().isEmpty());
    EXPECT_EQ(text(dlg, "dateianzahl"), QStringLiteral("=> 0 Datei(n)"));
    setName(QStringLiteral("X"));
    // With a name but no folders the create button refuses with a different text and the dialog
    // stays open.
    ASSERT_TRUE(press(dlg, QStringLiteral("Index Erstellen / Aktualisieren")));
    EXPECT_EQ(d.texts().back(), "Es wurden keine Verzeichnisliste gewählt!");
    EXPECT_TRUE(dlg->isVisible());

    setName(QStringLiteral(""));
    ASSERT_TRUE(press(dlg, QStringLiteral("Löschen")));
    EXPECT_EQ(d.texts().back(), "Sie haben keinen Index gewählt!");

    // The checkbox is reached through accessibility by its exact label, including the double
    // space. Toggling it only shows an Information message here.
    QAccessibleInterface* quick = pktest::findAccessible(
        dlg, QAccessible::CheckBox,
        QStringLiteral("Schnellaktualisierung durchführen wenn Index schon vorhanden ist, in "
                       "diesem Modus  werden nur geänderte Dateien neu gelesen."));
    ASSERT_NE(quick, nullptr);
    quick->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(d.texts().back(),
              "Mit dieser Einstellung werden alle Dateien neu gelesen, d.h. "
              "der Index wird vollständig neu aufgebaut!");
    EXPECT_EQ(d.shown.back().kind, MessageKind::Information);

    ASSERT_TRUE(press(dlg, QStringLiteral("Abbrechen")));
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(IndexWindows, AScannerLogKeepsItsWindowOpenUntilClosed) {
    // konfig() is shared, so debugstart is set only around this walk and cleared right after it.
    konfig().debugstart = true;
    // An empty "recycler" folder is excluded by name. It leaves the file count at 3 but puts a
    // note into the scanner log.
    fs::create_directories(tmp.path("Musik/recycler"));
    windows.openCreation(false, "");
    addFolder(tmp.dir("Musik"), QStringLiteral("alle Mediendateien (Audio und Video) in allen "
                                               "Formaten"));
    konfig().debugstart = false;
    TSubdirectoryQt& scanner = windows.scannerWindow();
    EXPECT_EQ(scanner.objectName(), QStringLiteral("subdirectory"));
    // The log has an entry, so the scanner window stays visible after the walk, unlike in the
    // first test.
    ASSERT_TRUE(scanner.isVisible());
    EXPECT_EQ(scanner.windowTitle(), QStringLiteral("Lese Verzeichnisse (abgeschlossen)"));
    EXPECT_EQ(text(&scanner, "verzeichnis"), QStringLiteral("--"));
    EXPECT_EQ(child<QPlainTextEdit>(&scanner, "log")->toPlainText(),
              QString::fromStdString("Hinweis: \"recycler\" in \"" + tmp.dir("Musik") +
                                     "\" wird nicht erfasst (ausgeschlossen wegen Namen)"));
    EXPECT_EQ(d.texts().back(),
              "Verzeichnisse und Dateien wurden erfasst.\n\rAufgrund von "
              "Berechtigungsbeschränkungen nicht eingelesene Verzeichnisse "
              "werden angezeigt!");
    EXPECT_EQ(text(dialog(), "dateianzahl"), QStringLiteral("=> 3 Datei(n)"));
    // While the scanner window is open no folder is added (the chooser is not even asked).
    const size_t shown = d.shown.size();
    d.folders.push_back(tmp.dir("Musik/Unter"));
    ASSERT_TRUE(press(dialog(), QStringLiteral("Verzeichnis(e) hinzufügen")));
    EXPECT_EQ(d.folders.size(), 1u);
    EXPECT_EQ(d.shown.size(), shown);
    // The scanner's close button is captioned in lower case.
    ASSERT_TRUE(press(&scanner, QStringLiteral("schließen")));
    EXPECT_FALSE(scanner.isVisible());
    d.folders.clear();
    // Enter in the name field is the create button.
    setName(QString());
    // Return in the name field triggers the same check as the create button.
    QTest::keyClick(child<QComboBox>(dialog(), "indexname")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(d.texts().back(), "Sie müssen einen Indexnamen angeben!");
}

TEST_F(IndexWindows, PlaceholderWordsAreEditedInTheirDialog) {
    windows.openCreation(false, "");
    ASSERT_TRUE(press(dialog(), QStringLiteral("Einschränkungen")));
    QWidget* einst = dialog()->findChild<QWidget*>(QStringLiteral("indexerstelleneinst"));
    ASSERT_NE(einst, nullptr);
    // Polls until the placeholder dialog opened by "Einschränkungen" is visible.
    QTRY_VERIFY(einst->isVisible());
    EXPECT_EQ(einst->windowTitle(), QStringLiteral("Metainformationen übergehen"));
    QStringList words;
    // Twelve fields, platzhalter1 to platzhalter12. The defaults fill the first nine and leave the
    // last three empty.
    for (int i = 1; i <= 12; ++i) {
        words << einst->findChild<QLineEdit*>(QStringLiteral("platzhalter%1").arg(i))->text();
    }
    EXPECT_EQ(words, (QStringList{"Various", "Track", "Artist", "Audiotrack", "Title", "Titel",
                                  "untitled", "unbekannt", "unknown", "", "", ""}));
    einst->findChild<QLineEdit*>(QStringLiteral("platzhalter12"))->setText(QStringLiteral("leer"));
    // Ok writes the fields back to platzhalterworte(); field 12 is element 11.
    ASSERT_TRUE(press(einst, QStringLiteral("Ok")));
    EXPECT_FALSE(einst->isVisible());
    EXPECT_EQ(platzhalterworte().at(11), "leer");
}

TEST_F(IndexWindows, PauseAndCancelStopALargeBuild) {
    // Many links to one small file: a build long enough to be caught running.
    const std::string big = tmp.dir("Gross");
    indextest::put("indexing/artist_title.mp3", big + "vorlage.mp3");
    for (int f = 0; f < 40; ++f) {
        // tmp.dir yields a prefix that file names are appended to directly.
        const std::string sub = tmp.dir("Gross/" + std::to_string(f));
        for (int i = 0; i < 200; ++i) {
            fs::create_hard_link(big + "vorlage.mp3", sub + std::to_string(i) + ".mp3");
        }
    }
    windows.openCreation(false, "");
    addFolder(big, QStringLiteral("nur Audiodateien"));
    EXPECT_EQ(text(dialog(), "dateianzahl"), QStringLiteral("=> 8001 Datei(n)"));
    setName(QStringLiteral("Gross"));

    QSignalSpy finished(&windows, &TIndexWindows::buildFinished);
    ASSERT_TRUE(press(dialog(), QStringLiteral("Index Erstellen / Aktualisieren")));
    TStatusframeQt& status = windows.statusWindow();
    auto* pause = child<QPushButton>(&status, "pause");
    // The pause button shows only while the build runs, so its appearance means the worker has
    // started reading.
    QTRY_VERIFY_WITH_TIMEOUT(pause->isVisibleTo(&status), kWaitMs);
    EXPECT_TRUE(status.isVisible());
    ASSERT_TRUE(press(&status, QStringLiteral("Pause")));
    // The caption changes to "Weiter" (with its trailing spaces) once paused. The counters are
    // then steady, so the checks below can compare them with each other.
    QTRY_COMPARE_WITH_TIMEOUT(pause->text(), QStringLiteral("Weiter     "), kWaitMs);
    EXPECT_TRUE(windows.busy());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(status.windowTitle(), QStringLiteral("lese neue Dateien - Bitte warten"));
    EXPECT_EQ(text(&status, "gesamt"), QStringLiteral("8001"));
    EXPECT_EQ(text(&status, "aktion"), QStringLiteral("Einlesen"));
    EXPECT_TRUE(text(&status, "letztedatei").endsWith(QStringLiteral(".mp3")));
    // Progress example: with 8001 in total and `done` finished, "verbleibend" must be 8001 − done
    // and the progress bar value must equal done.
    const int done = text(&status, "erledigt").toInt();
    EXPECT_GT(done, 0);
    EXPECT_EQ(text(&status, "verbleibend").toInt(), 8001 - done);
    EXPECT_EQ(child<QProgressBar>(&status, "fortschritt")->value(), done);
    // Hiding the details, taken by the paused worker.
    QAccessibleInterface* hide =
        pktest::findAccessible(&status, QAccessible::CheckBox, QStringLiteral("ausblenden"));
    ASSERT_NE(hide, nullptr);
    hide->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The labels change to "--" only later, so the test polls for them.
    QTRY_COMPARE_WITH_TIMEOUT(text(&status, "gesamt"), QStringLiteral("--"), kWaitMs);
    EXPECT_EQ(text(&status, "letztedatei"), QStringLiteral("--"));

    // Cancelling a paused build ends it with success false, so the after hook reports "Gross
    // failed".
    ASSERT_TRUE(press(&status, QStringLiteral("Abbrechen")));
    ASSERT_TRUE(finished.count() > 0 || finished.wait(kWaitMs));
    EXPECT_FALSE(finished.front().at(1).toBool());
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after Gross failed"}));
    EXPECT_EQ(d.texts().back(), "Index erstellen/aktualisieren abgebrochen");
    EXPECT_EQ(status.windowTitle(), QStringLiteral("Einlesen abgebrochen"));
    EXPECT_FALSE(status.isVisible());
    // Whatever was stored before the cancel stays below 8001 paths. An index that cannot be opened
    // gives an empty set, so this check also passes then.
    EXPECT_LT(indexPaths("Gross").size(), 8001u);
}

}  // namespace
}  // namespace pk
