// The index management dialog driven through its controls offscreen, over real index files in
// a temporary data folder: the list, deleting with its question, the run-time adjustment, the
// web settings, backup, and the way into the index dialog. And the conversion's progress
// window fed from a worker as an index load does.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <filesystem>
#include <fstream>
#include <thread>

#include "indexing/mediaindex_unit.h"
#include "indexing/ui/dbimport_progress_qt.h"
#include "indexing/ui/indexerstellen_qt.h"
#include "indexing/ui/indexverwaltung_qt.h"
#include "indexing/ui/indexwindows.h"
#include "platform/scripted_dialogs.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "tests/indexing/indexing_test_util.h"
#include "tests/support/accessible.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using indextest::TempDir;

// Runs against fresh default settings. beta is created before Alpha, so the listed order Alpha,
// beta does not follow creation order.
class IndexManagement : public ::testing::Test {
  protected:
    void SetUp() override {
        konfig() = RKonfig{};
        ordner = tmp.dir("index");
        makeIndex("beta", "/m/b.mp3");
        makeIndex("Alpha", "/m/a.mp3");
        verwaltung.refresh(false);
        verwaltung.selection().selected = "beta";  // the main window's index
    }
    // Writes a minimal index file with one row holding the name and a media path.
    void makeIndex(const std::string& name, const std::string& path) {
        TDbDynGrid g("make");
        ASSERT_TRUE(createMediaIndexFile(g, ordner + name + ".db"));
        ASSERT_TRUE(g.db_init(ordner, {name}, 9));
        g.db_addrow({name, path, "", ""});
        g.db_done();
    }
    QStringList listed() {
        QStringList names;
        QAbstractItemModel* model = list()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            names << model->index(r, 0).data().toString();
        return names;
    }
    QListView* list() { return dlg.findChild<QListView*>(QStringLiteral("indexliste")); }
    QString current() { return list()->currentIndex().data().toString(); }
    void choose(int row) { list()->setCurrentIndex(list()->model()->index(row, 0)); }
    bool press(const QString& caption) { return pktest::pressButton(&dlg, caption); }
    // Presses the radio button through accessibility, as a user would, then waits, processing
    // events, until it reports checked.
    void pressRadio(const QString& caption) {
        QAccessibleInterface* radio =
            pktest::findAccessible(&dlg, QAccessible::RadioButton, caption);
        ASSERT_NE(radio, nullptr) << caption.toStdString();
        radio->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        auto* button = qobject_cast<QAbstractButton*>(radio->object());
        QTRY_VERIFY(button->isChecked());  // the press is animated
    }
    QLineEdit* field(QWidget* window, const char* name) {
        return window->findChild<QLineEdit*>(QLatin1String(name));
    }

    // Declaration order matters: the temp folder exists before both objects take its path, and the
    // scripted dialogs are installed before the dialog is built.
    TempDir tmp;
    std::string ordner;
    ScriptedDialogs d;
    ScopedDialogs scope{d};
    TIndexverwaltung verwaltung{tmp.path(""), ""};
    TIndexWindows windows{tmp.path(""), ""};
    TIndexverwaltungQt dlg{verwaltung, windows};
};

TEST_F(IndexManagement, ListsTheIndexesAndSelectsTheMainWindowsIndex) {
    QSignalSpy opening(&dlg, &TIndexverwaltungQt::opening);
    dlg.show();
    EXPECT_EQ(opening.count(), 1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Indexverwaltung"));
    EXPECT_EQ(dlg.objectName(), QStringLiteral("indexverwaltung"));
    EXPECT_EQ(pktest::unreachableControls(&dlg), QStringList());
    // The model tester checks the list model's consistency for as long as it lives.
    QAbstractItemModelTester tester(list()->model());
    EXPECT_EQ(listed(), (QStringList{"Alpha", "beta"}));
    EXPECT_EQ(current(), QStringLiteral("beta"));
    auto* group = dlg.findChild<QGroupBox*>(QStringLiteral("gb_laufzeitanpassung"));
    EXPECT_EQ(group->title(), QStringLiteral("Index Laufzeitanpassung für \"beta\""));
    EXPECT_TRUE(pktest::findAccessible(&dlg, QAccessible::RadioButton,
                                       QStringLiteral("keine Laufzeitanpassung des Index"))
                    ->state()
                    .checked);
    choose(0);
    EXPECT_EQ(group->title(), QStringLiteral("Index Laufzeitanpassung für \"Alpha\""));
    EXPECT_EQ(d.texts(), std::vector<std::string>{});
    // No stored path is adjusted while the dialog is open, however it is closed.
    std::string path = "/m/a.mp3";
    // While the dialog is shown, doindexanpassung returns false; after hide it returns true for
    // the same path.
    EXPECT_FALSE(verwaltung.doindexanpassung(path, "Alpha"));
    dlg.hide();
    EXPECT_TRUE(verwaltung.doindexanpassung(path, "Alpha"));
}

// Answering No keeps the file. Answering Yes removes only the chosen index, refreshes the list,
// signals its name and leaves the dialog open.
TEST_F(IndexManagement, DeleteAsksThenRemovesTheIndexAndTellsTheMainWindow) {
    dlg.show();
    QSignalSpy deleted(&dlg, &TIndexverwaltungQt::indexDeleted);
    choose(0);
    d.answers = {DialogButton::No};
    ASSERT_TRUE(press(QStringLiteral("Löschen")));
    const std::string question =
        "Nicht im Index gespeicherte Informationen gehen dabei verloren,\n\rSie sollten vorher "
        "ein Backup über die Indexverwaltung erstellen!\n\r\n\rWollen Sie den Index \"Alpha\" "
        "wirklich löschen?";
    ASSERT_EQ(d.texts(), std::vector<std::string>{question});
    EXPECT_EQ(d.shown[0].buttons, (std::vector<DialogButton>{DialogButton::Yes, DialogButton::No}));
    EXPECT_TRUE(fs::exists(ordner + "Alpha.db"));
    EXPECT_EQ(deleted.count(), 0);

    choose(0);
    d.answers = {DialogButton::Yes};
    ASSERT_TRUE(press(QStringLiteral("Löschen")));
    EXPECT_FALSE(fs::exists(ordner + "Alpha.db"));
    EXPECT_TRUE(fs::exists(ordner + "beta.db"));
    EXPECT_EQ(listed(), QStringList{"beta"});
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.front().at(0).toString(), QStringLiteral("Alpha"));
    EXPECT_TRUE(dlg.isVisible());

    // With nothing selected, delete only shows an information message.
    list()->setCurrentIndex({});
    d.shown.clear();
    ASSERT_TRUE(press(QStringLiteral("Löschen")));
    ASSERT_EQ(d.texts(), std::vector<std::string>{"Sie haben keinen Index gewählt!"});
    EXPECT_EQ(d.shown[0].kind, MessageKind::Information);
}

// The folder chooser is answered from d.folders. Saving asks whether to close: No keeps the dialog
// open, Yes hides it. The choice lands in beta.ini as type 1 with the chosen drive path.
TEST_F(IndexManagement, SavesTheRunTimeAdjustmentIntoTheIndexSettings) {
    dlg.show();
    EXPECT_TRUE(verwaltung.anpassung().indexname == "beta");
    pressRadio(QStringLiteral("Index auf Laufwerk oder Netzwerkpfad anpassen"));
    d.folders = {"/media/platte/"};
    ASSERT_TRUE(press(QStringLiteral("wählen")));
    EXPECT_EQ(field(&dlg, "e_laufwerk")->text(), QStringLiteral("/media/platte/"));
    d.answers = {DialogButton::No};
    ASSERT_TRUE(press(QStringLiteral("Laufzeitanpassung speichern")));
    EXPECT_EQ(d.texts().back(),
              "Einstellungen für die Laufzeitanpassung des Index wurden gespeichert,\n\rWollen "
              "Sie das Menü jetzt schließen?");
    EXPECT_TRUE(dlg.isVisible());
    d.answers = {DialogButton::Yes};
    ASSERT_TRUE(press(QStringLiteral("Laufzeitanpassung speichern")));
    EXPECT_FALSE(dlg.isVisible());
    IniFile ini;
    ASSERT_TRUE(ini.load(ordner + "beta.ini"));
    EXPECT_EQ(ini.readInteger("INDEXANPASSUNG", "anptyp", 0), 1);
    EXPECT_EQ(ini.readString("INDEXANPASSUNG", "statisch_laufw", ""), "/media/platte/");
    EXPECT_FALSE(windows.creationWindow().isVisible());
}

TEST_F(IndexManagement, WebSettingsAreCheckedBeforeTheyAreTaken) {
    dlg.show();
    ASSERT_TRUE(press(QStringLiteral("Einstellungen")));
    TIndexverwaltungeinstQt& einst = dlg.einstellungen();
    ASSERT_TRUE(einst.isVisible());
    EXPECT_EQ(einst.windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(pktest::unreachableControls(&einst), QStringList());
    field(&einst, "e_webroot")->setText(QStringLiteral("/srv/www"));
    field(&einst, "e_internetadresse")->setText(QStringLiteral("www.example.org"));
    ASSERT_TRUE(pktest::pressButton(&einst, QStringLiteral("OK")));
    EXPECT_EQ(d.texts(), std::vector<std::string>{
                             "Die Internetadresse für den Webserver muss mit http:// oder ftp:// "
                             "beginnen!"});
    EXPECT_TRUE(einst.isVisible());
    field(&einst, "e_internetadresse")->setText(QStringLiteral("http://example.org/"));
    ASSERT_TRUE(pktest::pressButton(&einst, QStringLiteral("OK")));
    EXPECT_FALSE(einst.isVisible());
    EXPECT_EQ(verwaltung.anpassung().webeinst.webroot, "/srv/www");
    EXPECT_EQ(verwaltung.anpassung().webeinst.internetadresse, "http://example.org/");
}

// Only the selected index, beta, is copied, and no dialog appears.
TEST_F(IndexManagement, BackupCopiesTheIndexFilesIntoTheChosenFolder) {
    dlg.show();
    const std::string target = tmp.dir("sicherung");
    d.folders = {target};
    ASSERT_TRUE(press(QStringLiteral("Sichern (Backup)")));
    EXPECT_TRUE(fs::exists(target + "beta.db"));
    EXPECT_FALSE(fs::exists(target + "Alpha.db"));
    EXPECT_TRUE(d.shown.empty());
}

TEST_F(IndexManagement, NewAndUpdateCloseAndOpenTheIndexDialog) {
    dlg.show();
    // Update closes the management and opens the index dialog preset with the selected name.
    ASSERT_TRUE(press(QStringLiteral("Aktualisieren")));
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_TRUE(windows.creationWindow().isVisible());
    EXPECT_EQ(
        windows.creationWindow().findChild<QComboBox*>(QStringLiteral("indexname"))->currentText(),
        QStringLiteral("beta"));
    // The index dialog open: "Neu erstellen" keeps the management open.
    dlg.show();
    ASSERT_TRUE(press(QStringLiteral("Neu erstellen")));
    EXPECT_TRUE(dlg.isVisible());
    // The window is rejected and the test waits until it is no longer busy, because only then does
    // "Neu erstellen" close the management.
    windows.creationWindow().reject();
    QTRY_VERIFY(!windows.busy());
    ASSERT_TRUE(press(QStringLiteral("Neu erstellen")));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(windows.creationWindow().isVisible());
    windows.creationWindow().reject();
}

// A conversion on a worker (as an index load runs) drives the window on the user-interface
// thread.
TEST(DbImportProgress, FollowsAConversionRunOnAWorker) {
    ScriptedDialogs d;
    ScopedDialogs scope{d};
    TempDir tmp;
    // Revision B, four live records of two columns.
    const std::string file = tmp.path("alt.db");
    std::string bytes =
        "#DB\xA1"
        "0000000004\xA1"
        "B\xA1"
        "0000000002\xA1"
        "11\xA1\r";
    // Appends the four records of the file described above.
    for (char n = '1'; n <= '4'; ++n)
        bytes += std::string(
                     "\xBF"
                     "000000000") +
                 n +
                 "\xBF"
                 "0\xA1"
                 "a\xA1"
                 "b\xA1\r";
    std::ofstream(file, std::ios::binary) << bytes;
    TDbImportProgressQt window;
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    std::vector<int> values;
    // Records each progress value, and the next connection notes whether the window was visible at
    // any change.
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) { values.push_back(v); });
    bool shown = false;
    QObject::connect(bar, &QProgressBar::valueChanged,
                     [&] { shown = shown || window.isVisible(); });
    bool converted = false;
    std::thread worker([&] { converted = TDBdyngridimport::create(file); });
    // The worker is joined before checking, so every update has to reach the window as an event on
    // this thread. QTRY_VERIFY processes those events until the window hides again.
    worker.join();
    QTRY_VERIFY(!values.empty() && !window.isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(converted);
    EXPECT_TRUE(shown);
    EXPECT_EQ(values, (std::vector<int>{0, 50, 75}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Verarbeitung"));
    EXPECT_EQ(window.objectName(), QStringLiteral("dbdyngridimport_form"));
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
}  // namespace pk
