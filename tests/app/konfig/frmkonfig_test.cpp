// The configuration dialog driven through its controls offscreen, as accessibility tools reach
// them: the pages, a change saved into the INI file, a failing check, the lists and the
// settings that act at once.
#include "app/ui/frmkonfig.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>

#include "platform/scripted_dialogs.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "tests/support/accessible.h"
#include "tests/support/temp_dir.h"

namespace pk {
namespace {

// Each test gets a fresh data folder with a download subfolder and default settings with a fixed
// user id. Its hooks record their names into calls in the order they fire.
class FrmKonfig : public ::testing::Test {
  protected:
    void SetUp() override {
        // The download folder has to exist, because the page check for the download path warns
        // about a missing folder.
        std::filesystem::create_directories(data + "/download");
        konfig() = defaultKonfig(RKonfigEnv{data, "/opt/pk", "1.0", {}});
        konfig().userid = "ABCDEFGHIJKLMNOPQRSTUVWXY";
        window = std::make_unique<Tfrmkonfig>("/opt/pk", data);
        RKonfigWindowHooks hooks;
        hooks.applied = [this] { calls.push_back("applied"); };
        hooks.listFontChanged = [this] { calls.push_back("font"); };
        hooks.showApiTrace = [this] { calls.push_back("trace"); };
        hooks.clearSearchHistory = [this] { calls.push_back("history"); };
        hooks.endProgram = [this] { calls.push_back("end"); };
        window->setHooks(hooks);
    }
    // The global settings are reset so the next test does not inherit this one's changes.
    void TearDown() override { konfig() = RKonfig{}; }

    template <typename Widget>
    Widget* child(const char* name) {
        // On a miss, the failed expectation names the widget, and null is still returned.
        Widget* w = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Finds a control in the window's accessibility tree by role and accessible name, which is
    // usually its caption or label text.
    QAccessibleInterface* control(QAccessible::Role role, const QString& name) {
        QAccessibleInterface* node = pktest::findAccessible(window.get(), role, name);
        EXPECT_NE(node, nullptr) << name.toStdString();
        return node;
    }
    // Switches the check box through its accessibility toggle action rather than by touching the
    // widget.
    void toggle(const QString& name) {
        control(QAccessible::CheckBox, name)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
    }
    void type(const QString& name, const QString& text) {
        // The edit is found by its label's text, and its text is then set directly.
        auto* edit = qobject_cast<QLineEdit*>(control(QAccessible::EditableText, name)->object());
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
    }
    // Reports whether a button with that caption was found and pressed.
    bool press(const QString& caption) { return pktest::pressButton(window.get(), caption); }
    std::string iniPath() { return konfigIniPath(data); }

    pk::test::TempDir tmp{"pkfrmkonfig"};
    // Declared after tmp, which it is built from; members are initialised in declaration order.
    std::string data = tmp.path() + "data";
    ScriptedDialogs d;
    // Installs the scripted dialogs for the fixture's lifetime, so no real message box opens.
    ScopedDialogs scope{d};
    std::vector<std::string> calls;
    std::unique_ptr<Tfrmkonfig> window;
};

TEST_F(FrmKonfig, OpensOnTheFirstOfItsThirteenPages) {
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Konfiguration"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmkonfig"));
    EXPECT_TRUE(window->isModal());
    auto* pages = child<QTabWidget>("PageControl1");
    QStringList titles;
    for (int i = 0; i < pages->count(); ++i)
        titles << pages->tabText(i);
    EXPECT_EQ(titles,
              (QStringList{"Start", "Allgemein", "Sucheinstellungen", "Design", "Player",
                           "Pre-Player", "Player (Erweitert)", "Web-Index", "DJ-Modus",
                           "Dateitypen", "Keypadsteuerung", "Streaminfo", "Zubehör / API"}));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>("e_userid")->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(child<QLineEdit>("startinfo_w")->text(),
              QString::fromStdString("Datenpfad: " + data));
    EXPECT_TRUE(child<QLabel>("labelspezialinf")
                    ->text()
                    .startsWith("Absolute Mindestauflösung für den Betrieb dieser Software: "));
    EXPECT_EQ(child<QLineEdit>("fader_vol_aussen_eingabe")->text(), QStringLiteral("100"));
    EXPECT_TRUE(pktest::accessibleNames(window.get(), QAccessible::Button)
                    .contains(QStringLiteral("Standard wiederherstellen")));
    // After moving to page 3, hiding and showing the dialog returns it to the first page.
    pages->setCurrentIndex(3);
    window->hide();
    window->show();
    EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(FrmKonfig, SavesAChangedValueIntoTheIniFileAndCloses) {
    window->show();
    toggle(QStringLiteral("Anwendung nach Start automatisch als Tray-Icon minimieren"));
    type(QStringLiteral("Playerlautstärke Crossfaderpos außen:"), QStringLiteral("80"));
    // This second box sets c_playerminimieren and is saved as playerminimieren 2.
    toggle(QStringLiteral("zusätzlich aus der Tastkleiste entfernen"));
    EXPECT_TRUE(child<QCheckBox>("c_playerminimieren")->isChecked());
    ASSERT_TRUE(press(QStringLiteral("Konfig speichern")));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(konfig().STARTTRAY);
    EXPECT_EQ(konfig().FADER_VOL_AUSSEN, 80);
    EXPECT_EQ(konfig().playerminimieren, 2);
    // Saving closes the dialog, writes the three changes into the KONFIG section with the user id,
    // and fires the applied hook once.
    EXPECT_EQ(calls, std::vector<std::string>{"applied"});
    IniFile ini;
    ASSERT_TRUE(ini.load(iniPath()));
    EXPECT_EQ(ini.readInteger("KONFIG", "FADER_VOL_AUSSEN", 0), 80);
    EXPECT_TRUE(ini.readBool("KONFIG", "STARTTRAY", false));
    EXPECT_EQ(ini.readInteger("KONFIG", "playerminimieren", 0), 2);
    EXPECT_EQ(ini.readString("KONFIG", "userid", ""), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    // The streamed message is only built when the expectation fails, so front() then reads a
    // non-empty list.
    EXPECT_TRUE(d.shown.empty()) << d.texts().front();
}

TEST_F(FrmKonfig, AFailingCheckKeepsTheDialogOpenAndTheFileUnwritten) {
    window->show();
    // 101 is outside 0..100. The save shows the range message, keeps the dialog open, writes no
    // file and leaves the setting at 100.
    type(QStringLiteral("Playerlautstärke Crossfaderpos außen:"), QStringLiteral("101"));
    ASSERT_TRUE(press(QStringLiteral("Konfig speichern")));
    EXPECT_EQ(d.texts(), std::vector<std::string>{"\"Playerlautstärke Faderpos außen\" muss "
                                                  "zwischen 0 und 100 % liegen!"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
    EXPECT_EQ(konfig().FADER_VOL_AUSSEN, 100);

    // A player command that is no number, in the command table's model.
    type(QStringLiteral("Playerlautstärke Crossfaderpos außen:"), QStringLiteral("90"));
    auto* table = child<QTableView>("playerbefehle");
    QAbstractItemModel* model = table->model();
    // The tester checks the model's consistency for as long as it lives, including through the
    // edits below.
    QAbstractItemModelTester tester(model);
    ASSERT_EQ(model->rowCount(), 13);
    EXPECT_EQ(model->index(4, 0).data().toString(), QStringLiteral("Play:"));
    EXPECT_EQ(model->index(4, 1).data().toString(), QStringLiteral("WMCOMMAND"));
    EXPECT_EQ(model->index(0, 3).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Max. Val. (100%):"));
    // Column 3 of row 2 must not be editable.
    EXPECT_FALSE(model->flags(model->index(2, 3)) & Qt::ItemIsEditable);
    // Column 2 of row 4, the Play row, receives a value that is not numeric.
    ASSERT_TRUE(model->setData(model->index(4, 2), QStringLiteral("x")));
    d.shown.clear();
    ASSERT_TRUE(press(QStringLiteral("Konfig speichern")));
    EXPECT_EQ(d.texts(), std::vector<std::string>{"\"Befehl (Play)\" muss numerisch sein!"});
    EXPECT_EQ(konfig().FADER_VOL_AUSSEN, 90);  // taken before the failing step
    EXPECT_FALSE(std::filesystem::exists(iniPath()));

    ASSERT_TRUE(model->setData(model->index(4, 2), QStringLiteral("40046")));
    // Column 1 holds the command type; 0 is saved as WM_PLAY.typ, next to the now numeric
    // parameter 40046.
    ASSERT_TRUE(model->setData(model->index(4, 1), 0));
    d.shown.clear();
    ASSERT_TRUE(press(QStringLiteral("Konfig speichern")));
    EXPECT_TRUE(d.shown.empty());
    EXPECT_EQ(konfig().WM_PLAY.param1, 40046);
    EXPECT_EQ(konfig().WM_PLAY.typ, 0);
}

TEST_F(FrmKonfig, ColumnListsMoveItemsAndSaveTheirOrder) {
    // Two shown columns, 1 and 2, with widths 45 and 60.
    konfig().zinfauswahl = "12";
    konfig().zinfbreiten = "45,60,";
    window->show();
    auto* shown = child<QTableView>("ListView_zauswahl");
    auto* available = child<QTableView>("ListView_zverfuegbar");
    QAbstractItemModelTester shownTester(shown->model());
    QAbstractItemModelTester availableTester(available->model());
    ASSERT_EQ(shown->model()->rowCount(), 2);
    const int free = available->model()->rowCount();
    const QString name = available->model()->index(0, 1).data().toString();
    // Adding the first available field puts it at row 2 and makes it current. "nach oben" moves it
    // to row 1, giving [1, new, 2].
    available->setCurrentIndex(available->model()->index(0, 0));
    ASSERT_TRUE(press(QStringLiteral("Feld hinzufügen")));
    ASSERT_EQ(shown->model()->rowCount(), 3);
    EXPECT_EQ(available->model()->rowCount(), free - 1);
    EXPECT_EQ(shown->model()->index(2, 1).data().toString(), name);
    ASSERT_TRUE(press(QStringLiteral("nach oben")));
    EXPECT_EQ(shown->currentIndex().row(), 1);
    shown->setCurrentIndex(shown->model()->index(0, 0));
    // Removing row 0 leaves [new, 2]. Row 1 is then column 2, and its width is set to 77.
    ASSERT_TRUE(press(QStringLiteral("Feld entfernen")));
    ASSERT_TRUE(shown->model()->setData(shown->model()->index(1, 0), QStringLiteral("77")));
    ASSERT_TRUE(press(QStringLiteral("Konfig speichern")));
    // Traced through the steps above, the saved widths end in "77," and the selection keeps two
    // entries, ending in column 2.
    EXPECT_EQ(konfig().zinfbreiten.substr(konfig().zinfbreiten.size() - 3), "77,");
    EXPECT_EQ(konfig().zinfauswahl.size(), 2u);
    EXPECT_EQ(konfig().zinfauswahl.back(), '2');
}

// The bold-list box and the player radio button take effect as soon as they are clicked, and the
// font hook fires once. Abbrechen keeps them but drops the untouched-until-save search option, and
// writes no file.
TEST_F(FrmKonfig, ClicksThatActAtOnceSurviveAbbrechen) {
    window->show();
    toggle(QStringLiteral("Mediendateien in Fettschrift ausgeben"));
    toggle(QStringLiteral("Eingabe nach Suche löschen"));
    control(QAccessible::RadioButton,
            QStringLiteral("Dateien mit angegebenen Programmen abspielen"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_VERIFY keeps the event loop running until the condition holds or the wait times out.
    QTRY_VERIFY(!konfig().STANDARDPLAYER);  // the press is animated
    EXPECT_TRUE(konfig().listefettdrucken);
    EXPECT_EQ(calls, std::vector<std::string>{"font"});
    ASSERT_TRUE(press(QStringLiteral("Abbrechen")));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(konfig().listefettdrucken);
    EXPECT_FALSE(konfig().STANDARDPLAYER);
    EXPECT_FALSE(konfig().SUCHEEINGABELOESCHEN);  // dropped
    EXPECT_TRUE(d.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

// The first entry is Windows and the second is a separator; clicking the separator keeps the
// selected label.
TEST_F(FrmKonfig, AnotherStyleIsPreviewedAndAsksForARestart) {
    window->show();
    auto* list = child<QListView>("ListBox_Styles");
    QAbstractItemModel* model = list->model();
    ASSERT_GE(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Windows"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("------------"));
    EXPECT_EQ(child<QLabel>("lbSelStyle")->text(), QStringLiteral("Windows"));
    Q_EMIT list->clicked(model->index(1, 0));  // the separator is no style
    EXPECT_EQ(child<QLabel>("lbSelStyle")->text(), QStringLiteral("Windows"));
    // Needs at least one more style on the machine; otherwise the test stops here.
    ASSERT_GE(model->rowCount(), 3) << "no other Qt style here";
    const QString other = model->index(2, 0).data().toString();
    Q_EMIT list->activated(model->index(2, 0));
    EXPECT_EQ(child<QLabel>("lbSelStyle")->text(), other);
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("stylepreview")), nullptr);
    // Saving stores the chosen style, removes the preview widget and shows one confirmation that a
    // restart is needed.
    ASSERT_TRUE(press(QStringLiteral("Konfig speichern")));
    EXPECT_EQ(konfig().STYLENAME, other.toStdString());
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("stylepreview")), nullptr);
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(d.shown[0].text,
              "Einige Einstellungen werden erst durch einen Neustart der Software übernommen!");
}

// The history button fires its hook at once. The folder button fills its edit from the scripted
// folder answer.
TEST_F(FrmKonfig, ButtonsOfThePages) {
    window->show();
    ASSERT_TRUE(press(QStringLiteral("Suchhistory löschen")));
    d.folders = {"/srv/musik/"};
    auto* choose = child<QPushButton>("b_indexausnetzwerk");
    choose->click();
    EXPECT_EQ(child<QLineEdit>("e_indexausnetzwerk")->text(), QStringLiteral("/srv/musik/"));
    d.files = {"/usr/bin/vlc"};
    child<QLineEdit>("MP3Playereingabe")->setText(QStringLiteral("/opt/pk/pkplayer"));
    // The file dialog for the video player opens in the folder of the MP3 player path, /opt/pk
    // here, with the given filter.
    child<QPushButton>("b_suchen_video")->click();
    EXPECT_EQ(child<QLineEdit>("videoplayereingabe")->text(), QStringLiteral("/usr/bin/vlc"));
    ASSERT_EQ(d.fileRequests.size(), 1u);
    EXPECT_EQ(d.fileRequests[0].start, "/opt/pk");
    EXPECT_EQ(d.fileRequests[0].filter, "Programme (*.exe)|*.exe|Alle Dateien (*.*)|*.*");
    child<QLineEdit>("downloadpfadeingabe")->setText(QStringLiteral("/nicht/da"));
    // A download path that does not exist is refused with one message.
    child<QPushButton>("downloadpfadoeffnen")->click();
    EXPECT_EQ(d.texts(), std::vector<std::string>{"Downloadverzeichnis existiert nicht!"});
    child<QLineEdit>("downloadpfadeingabe")->setText(QString::fromStdString(data + "/download"));
    // With a valid download path, Trace saves first and then opens the trace, which gives the hook
    // order history, applied, trace.
    ASSERT_TRUE(press(QStringLiteral("Trace")));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(calls, (std::vector<std::string>{"history", "applied", "trace"}));
    EXPECT_EQ(konfig().indexausnetzwerk, "/srv/musik/");
}

// The reset keeps a dated backup, starts a fresh file and ends the program; the settings left
// in memory for the close steps are the defaults with the user id.
TEST_F(FrmKonfig, StandardWiederherstellenKeepsABackupAndEndsTheProgram) {
    // A saved file with FADER_VOL_INNEN 44 exists before the reset.
    konfig().FADER_VOL_INNEN = 44;
    ASSERT_TRUE(saveKonfig(RKonfigEnv{data, "/opt/pk", "1.0", {}}, konfig()));
    window->show();
    // Abort leaves the dialog open and the settings untouched.
    d.answers = {DialogButton::Abort};
    ASSERT_TRUE(press(QStringLiteral("Standard wiederherstellen")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(konfig().FADER_VOL_INNEN, 44);
    d.answers = {DialogButton::Ok};
    ASSERT_TRUE(press(QStringLiteral("Standard wiederherstellen")));
    EXPECT_EQ(d.texts(),
              (std::vector<std::string>{"Achtung: Ihre aktuelle Konfiguration wird jetzt gelöscht!",
                                        "Achtung: Ihre aktuelle Konfiguration wird jetzt gelöscht!",
                                        "Konfiguration wurde entfernt, Startkonfiguration wird "
                                        "wiederhergestellt!\n\r\n\rBitte Anwendung neu starten!"}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    // The settings in memory fall back to the defaults, where this value is 30, with the user id
    // kept.
    EXPECT_EQ(konfig().FADER_VOL_INNEN, 30);
    EXPECT_EQ(konfig().userid, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    IniFile ini;
    ASSERT_TRUE(ini.load(iniPath()));
    // The fresh file holds only the user id in KONFIG.
    EXPECT_EQ(ini.keys("KONFIG"), std::vector<std::string>{"userid"});
    EXPECT_EQ(ini.readString("KONFIG", "userid", ""), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    int backups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        backups += entry.path().filename().string().starts_with("Plattenkiste.inibackup_");
    EXPECT_EQ(backups, 1);
}

}  // namespace
}  // namespace pk
