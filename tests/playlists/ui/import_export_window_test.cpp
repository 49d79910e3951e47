// The import and export windows: file choice, presets and options reach the logic, the start
// buttons read and write real files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "playlists/playlist_messages.h"
#include "playlists/ui/playlistexport_qt.h"
#include "playlists/ui/playlistimport_qt.h"
#include "playlists/userplaylist_unit.h"
#include "tests/playlists/playlist_fakes.h"
#include "tests/support/temp_folder.h"
#include "ui_fixture.h"

namespace {

using pk::testing::byName;
using pk::testing::readBytes;
using pk::testing::writeBytes;

// Member order matters: dir is built before list, which stores its playlist in dir.path(), and dlg
// is built before scope, which puts the scripted dialogs in place for the whole test.
class PlaylistTransferWindowTest : public ::testing::Test {
  protected:
    template <typename Control = QPushButton>
    Control* control(QWidget& window, const char* name) {
        // Controls are found by accessible name, as a screen reader finds them; a missing or
        // ambiguous name is reported with that name, and null is returned.
        auto* c = byName<Control>(window, QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    pk::testing::TempFolder dir;
    pk::ScriptedDialogs dlg;
    pk::ScopedDialogs scope{dlg};
    pk::testing::NameInfo names;
    pk::TUserPlaylist list{dir.path()};
};

// Choosing a ".csv" file applies the CSV preset; "Einlesen" replaces the list and closes.
TEST_F(PlaylistTransferWindowTest, ImportReadsACsvFileWithItsPreset) {
    pk::TuserplaylistenimportQt window(list, &names);
    EXPECT_EQ(window.windowTitle(), "Playliste importieren");
    // The entry that is already in the list shows that "Einlesen" replaces the list rather than
    // adding to it.
    list.addfile("/alt.mp3", "Alt", "", 99, false);
    const std::string csv = dir.file("liste.csv");
    // The CSV has a header row, a quoted path that contains a comma, and a line starting with "#".
    writeBytes(csv,
               "\"Titel\",\"Pfad\"\r\n\"Eins\",\"E:\\Musik\\Eins, Zwei.mp3\"\r\n"
               "#kommentar,\"#x\"\r\n");
    window.prepare();
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "Universal (Ansi)");
    EXPECT_EQ(tabs->tabText(1), "Universal (UTF8)");
    auto* start = window.findChild<QPushButton*>(QStringLiteral("b_start_ansi"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(pk::testing::accessibleName(start), "Einlesen");
    start->click();  // no file chosen: nothing happens
    EXPECT_EQ(list.rowcount(), 1);

    // The scripted dialog answers the next file request with this path.
    dlg.files = {csv};
    control(window, "wählen")->click();
    EXPECT_EQ(dlg.fileRequests.back().filter, "Alle Dateien (*.*)|*.*");
    EXPECT_EQ(control<QLineEdit>(window, "Datei")->text().toStdString(), csv);
    // The ".csv" extension alone chooses column mode with a comma, a double-quote qualifier and
    // column 1.
    EXPECT_TRUE(control<QRadioButton>(window, "die Datei ist Spaltenbasierend")->isChecked());
    EXPECT_EQ(control<QComboBox>(window, "Trennzeichen")->currentText(), ",");
    EXPECT_EQ(control<QLineEdit>(window, "Textqualifizierer")->text(), "\"");
    EXPECT_EQ(control<QSpinBox>(window, "Spalte")->value(), 1);
    // Column 2 is the path column of the CSV.
    control<QSpinBox>(window, "Spalte")->setValue(2);
    start->click();
    EXPECT_EQ(pk::testing::accessibleName(start), "fertig");
    EXPECT_FALSE(window.isVisible());
    // The header's "Pfad" is read as an entry, the quoted comma stays inside the path, and the "#"
    // line gives no row; the old entry is gone.
    ASSERT_EQ(list.rowcount(), 2);
    EXPECT_EQ(list.path(0), "Pfad");
    EXPECT_EQ(list.path(1), "E:\\Musik\\Eins, Zwei.mp3");

    // prepare resets the start button from "fertig" back to an enabled "Einlesen".
    window.prepare();  // the next use starts with "Einlesen" again
    EXPECT_EQ(start->text(), "Einlesen");
    EXPECT_TRUE(start->isEnabled());
}

TEST_F(PlaylistTransferWindowTest, ImportPresetButtonsSetTheOptions) {
    pk::TuserplaylistenimportQt window(list, &names);
    // The GRP preset reads whole lines and cuts out the text between "=" and "|".
    control(window, "BPM GRP Datei")->click();
    EXPECT_TRUE(control<QRadioButton>(window, "ganze Zeilen lesen")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(window, "Ausschnitt ")->isChecked());
    EXPECT_EQ(control<QLineEdit>(window, "von")->text(), "=");
    EXPECT_EQ(control<QLineEdit>(window, "bis")->text(), "|");
    control(window, "Excel Textausgabe (Tab)")->click();
    EXPECT_EQ(control<QComboBox>(window, "Trennzeichen")->currentText(), "TAB");
    control(window, "Datenexportdatei")->click();
    EXPECT_EQ(control<QComboBox>(window, "Trennzeichen")->currentText(), "|");
    EXPECT_EQ(control<QSpinBox>(window, "Spalte")->value(), 2);

    // The UTF8 tab: Squeezebox, then a Linux list read with its paths converted.
    control(window, "Squeezebox")->click();
    // The Squeezebox preset first asks the user, through kAdjustPaths, to adapt the path
    // conversion.
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(pk::plmsg::kAdjustPaths)}));
    EXPECT_TRUE(control<QCheckBox>(window, "Pfad ersetzen")->isChecked());
    EXPECT_EQ(control<QLineEdit>(window, "Von:")->text(), "/media/usb0/");
    EXPECT_EQ(control<QLineEdit>(window, "Nach:")->text(), "e:\\");
    EXPECT_TRUE(control<QCheckBox>(window, "Linux Pfadangaben konvertieren (\"/\" -> \"\\\")")
                    ->isChecked());
    const std::string m3u = dir.file("squeeze.m3u");
    // A UTF-8 list with a byte order mark and LF line ends.
    writeBytes(m3u, "\xEF\xBB\xBF#EXTM3U\n/media/usb0/Musik/Grüße.mp3\n");
    window.setFile(m3u);
    window.findChild<QPushButton*>(QStringLiteral("b_start_utf8"))->click();
    ASSERT_EQ(list.rowcount(), 1);
    // The "/media/usb0/" prefix is replaced by "e:\", the slashes become backslashes, and the
    // umlauts survive.
    EXPECT_EQ(list.path(0), "e:\\Musik\\Grüße.mp3");
}

// The Squeezebox preset writes a UTF-8 M3U with CURTRACK, EXTURL and converted paths.
TEST_F(PlaylistTransferWindowTest, ExportWritesTheSqueezeboxFormat) {
    list.addfile("e:\\Musik\\a b.mp3", "Titel A", "", 99, false);
    list.addfile("E:\\Musik\\c.mp3", "", "", 99, false);
    // The length callback returns 61 for every file; that value is written as the EXTINF duration.
    pk::TuserplaylistenexportQt window(list, [](const std::string&) { return int64_t{61}; });
    EXPECT_EQ(window.windowTitle(), "Playliste exportieren");
    window.prepare();
    EXPECT_TRUE(control<QRadioButton>(window, "CSV (UTF8) für Austausch mit anderen Programmen")
                    ->isChecked());
    const std::string out = dir.file("export.m3u");
    dlg.files = {out};
    control(window, "wählen")->click();
    // The file request made from the export window is a save request.
    EXPECT_TRUE(dlg.fileRequests.back().save);
    control(window, "Squeezebox")->click();
    EXPECT_TRUE(control<QRadioButton>(window, "M3U (UTF8) für Squeezebox andere Linux  Mediaplayer")
                    ->isChecked());
    for (const char* option :
         {"Playliste mit CURTRACK Eintrag beginnen", "Pfad ersetzen",
          "Pfadangaben nach Linux konvertieren (\"\\\" -> \"/\")", "EXTURL Einträge schreiben"})
        EXPECT_TRUE(control<QCheckBox>(window, option)->isChecked()) << option;
    EXPECT_EQ(control<QLineEdit>(window, "Von:")->text(), "e:\\");
    EXPECT_EQ(control<QLineEdit>(window, "Nach:")->text(), "/media/usb0/");
    control(window, "Start")->click();
    // Only the first path starts with the lower-case "e:\" and gets the device prefix; the second
    // keeps "E:" and only has its slashes turned. The entry without a display gets no EXTINF line.
    EXPECT_EQ(readBytes(out),
              "\xEF\xBB\xBF#CURTRACK 0\r\n#EXTM3U\r\n#EXTURL:file:///media/usb0/Musik/a%20b.mp3\r\n"
              "#EXTINF:61,Titel A\r\n/media/usb0/Musik/a b.mp3\r\n#EXTURL:file://E:/Musik/c.mp3\r\n"
              "E:/Musik/c.mp3\r\n");
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(pk::plmsg::kAdjustPaths),
                                                     std::string(pk::plmsg::kExported)}));

    // Unticking the options by hand is what the next start writes; the file is only replaced
    // after Yes.
    control<QRadioButton>(window, "CSV (UTF8) für Austausch mit anderen Programmen")->click();
    // Answering No keeps the existing export file unchanged.
    dlg.answers = {pk::DialogButton::No};
    control(window, "Start")->click();
    EXPECT_EQ(dlg.texts().back(), std::string(pk::plmsg::kOverwrite));
    dlg.answers = {pk::DialogButton::Yes};
    control(window, "Start")->click();
    // The CSV is UTF-8 with a byte order mark. Every field is quoted in the order display, info,
    // path, and the paths are written as they are stored, with no conversion.
    EXPECT_EQ(readBytes(out),
              "\xEF\xBB\xBF\"Titel A\",\"\",\"e:\\Musik\\a b.mp3\"\r\n"
              "\"\",\"\",\"E:\\Musik\\c.mp3\"\r\n");
}

}  // namespace
