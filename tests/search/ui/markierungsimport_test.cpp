// The mark import window on a real result grid: the opening check, the file choice with its
// preset, reading a list file and marking the rows, the grid showing the marks.
#include "search/ui/markierungsimport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "tests/search/ui/result_fixture.h"
#include "tests/support/accessible.h"

namespace {

using pktest::pressButton;

// Fixture: the import window over the result grid with a data path, where its stop hook counts
// calls and its report hook records the file and reports success.
class Markierungsimport : public gridtest::ResultGridUi {
  protected:
    void SetUp() override {
        ResultGridUi::SetUp();
        // The data path never ends in a separator.
        datenpfad = dir.path().substr(0, dir.path().size() - 1);
        window = std::make_unique<pk::Tmarkierungsimport>(result, datenpfad, view.get());
        window->stopinfothread = [this] { ++stopped; };
        // Returning true reports the file as opened without opening anything.
        window->berichtoeffnen = [this](const std::string& datei) {
            opened = datei;
            return true;
        };
    }
    void TearDown() override {
        window.reset();
        ResultGridUi::TearDown();
    }
    void open(int row) {
        view->setCurrentIndex(model->index(row, 0));
        window->show();
    }
    template <typename Control>
    Control* named(const char* objectName) {
        return window->findChild<Control*>(QString::fromLatin1(objectName));
    }

    std::unique_ptr<pk::Tmarkierungsimport> window;
    int stopped = 0;
    std::string datenpfad;
    std::string opened;
};

TEST_F(Markierungsimport, OpensOnlyOverARowAndStopsTheInformationThread) {
    view->setCurrentIndex(QModelIndex());
    window->show();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!"});
    // A refused opening does not stop the information thread.
    EXPECT_EQ(stopped, 0);
    open(0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(window->windowTitle(), "Mediendateien markieren (einlesen aus Listendatei)");
    const QStringList buttons = pktest::accessibleNames(window.get(), QAccessible::Button);
    for (const char* caption :
         {"wählen", "Einlesen und Markieren", "Datenexportdatei", "BPM LST Datei", "BPM GRP Datei",
          "Excel Textausgabe (Tab)", "CSV Datei (\"..\",\"..\",\"..\")"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(
        pktest::accessibleNames(window.get(), QAccessible::RadioButton),
        (QStringList{"Dateiname (wie in Datei)", "Dateiname (ggf. Pfadangabe ignorieren)",
                     "Titel und Artist", "ganze Zeilen lesen", "die Datei ist Spaltenbasierend"}));
    EXPECT_EQ(pktest::accessibleNames(window.get(), QAccessible::CheckBox),
              (QStringList{"Nur jeweils eine Mediendatei im Suchergebnis je Eintrag in der "
                           "Listendatei markieren",
                           "Nur existierende Dateien markieren", "Ausschnitt "}));
    // Defaults: match by file name, mark one row per entry and only existing files, with no column
    // mode and no excerpt.
    const pk::RMarkimporteinstellungen e = window->einstellungen();
    EXPECT_EQ(e.ident, pk::Markident::dateiname);
    EXPECT_TRUE(e.nureine && e.nurexistierende);
    EXPECT_FALSE(e.spalten || e.ausschnitt);
}

TEST_F(Markierungsimport, ReadsTheListMarksTheRowsAndTheGridShowsThem) {
    const std::string liste = dir.path() + "liste.m3u";
    // The list holds one path that is in the grid, drei.mp3, one that is not, and a trailing empty
    // line.
    pk::test::writeBytes(
        liste, "#EXTM3U\r\n" + dir.path() + "drei.mp3\r\n" + dir.path() + "fehlt.mp3\r\n\r\n");
    open(0);
    dialogs.files = {liste};
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("wählen")));
    // The input file is chosen with an open dialog, not a save dialog.
    EXPECT_FALSE(dialogs.fileRequests.at(0).save);
    EXPECT_TRUE(dialogs.shown.empty());  // no preset for this extension
    // Ok acknowledges the count message, and Yes asks for the report to be saved.
    dialogs.answers = {pk::DialogButton::Ok, pk::DialogButton::Yes};
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Einlesen und Markieren")));
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "Es wurden 1 / 4 Dateien gefunden, 1 Einträge temporär im Suchergebnis "
                  "markiert!",
                  "Wollen Sie die Liste der gefundenen und nicht gefundenen Titel ablegen?",
                  "Gespeichert als " + dir.path() + "markierungsimport.txt"}));
    // The report goes under the data path plus a separator and is handed to the report hook.
    EXPECT_EQ(opened, dir.path() + "markierungsimport.txt");
    EXPECT_FALSE(window->isVisible());
    // After a run the start button reads "fertig" until the window opens again.
    EXPECT_EQ(named<QPushButton>("btnstart")->text(), "fertig");
    // A marked row's title starts with "×", where an unmarked one starts with two blanks.
    EXPECT_EQ(cellText(2, 0), "×drei");
    EXPECT_EQ(cellText(0, 0), "  eins");
    EXPECT_EQ(result.countmarked(), 1);
    // The matching row became current.
    EXPECT_EQ(view->currentRow(), 2);  // the matching row became the current one

    open(0);  // opened again: the start button is ready
    EXPECT_EQ(named<QPushButton>("btnstart")->text(), "Einlesen und Markieren");
}

TEST_F(Markierungsimport, AChosenFileSelectsThePresetOfItsExtension) {
    open(1);
    dialogs.files = {dir.path() + "liste.csv"};
    // Yes applies the preset found for the .csv extension.
    dialogs.answers = {pk::DialogButton::Yes};
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("wählen")));
    EXPECT_EQ(texts().back(),
              "Die Spalte(n)-Nummern müssen ggf. der Datei manuell angepasst "
              "werden!");
    EXPECT_TRUE(named<QRadioButton>("rbtitelartist")->isChecked());
    EXPECT_TRUE(named<QRadioButton>("rbspalten")->isChecked());
    EXPECT_EQ(named<QComboBox>("cbtrenner")->currentText(), ",");
    EXPECT_EQ(named<QLineEdit>("edtqualifier")->text(), "\"");
    EXPECT_EQ(named<QSpinBox>("sespalte1")->value(), 2);
    EXPECT_EQ(named<QSpinBox>("sespalte2")->value(), 3);
    // In column mode the excerpt field is disabled.
    EXPECT_FALSE(named<QLineEdit>("edtvon")->isEnabled());

    // The GRP preset by its button, answered with file names: an excerpt of whole lines.
    dialogs.answers = {pk::DialogButton::No};
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("BPM GRP Datei")));
    EXPECT_TRUE(named<QRadioButton>("rbdateiname")->isChecked());
    EXPECT_TRUE(named<QRadioButton>("rbganzezeilen")->isChecked());
    EXPECT_EQ(named<QLineEdit>("edtvon")->text(), "=");
    EXPECT_EQ(named<QLineEdit>("edtbis")->text(), "|");
    EXPECT_TRUE(named<QLineEdit>("edtbis")->isEnabled());
    // Whole-line mode disables the separator choice and enables both excerpt bounds.
    EXPECT_FALSE(named<QComboBox>("cbtrenner")->isEnabled());
    EXPECT_TRUE(texts().back().starts_with("Dateien markieren aus Dateiliste - Voreinstellung:"));
}

TEST_F(Markierungsimport, WithoutAFileTheWindowStays) {
    open(0);
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Einlesen und Markieren")));
    // Without an input file the run stops with this message and the window stays open.
    EXPECT_EQ(texts(), std::vector<std::string>{"Bitte Eingabedatei auswählen!"});
    EXPECT_TRUE(window->isVisible());
    // Opened with a file of a preset's extension: the preset is asked for at once.
    window->hide();
    // The preset question that oeffnenmitdatei asks at once gets the No answer.
    dialogs.answers = {pk::DialogButton::No};
    window->oeffnenmitdatei(dir.path() + "liste.lst");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->einstellungen().Dateiname, dir.path() + "liste.lst");
    // The spin box and separator values come from the .lst preset applied with that No answer.
    EXPECT_EQ(named<QSpinBox>("sespalte1")->value(), 1);
    EXPECT_EQ(named<QComboBox>("cbtrenner")->currentText(), "|");
}

}  // namespace
