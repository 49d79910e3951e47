// The export window on a real result grid: the file choice, the options reaching the export,
// the file written, the closing after "Fertig!", and "Abbrechen" during the export.
#include "search/ui/exportliste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "platform/encodings.h"
#include "platform/version.h"
#include "tests/search/ui/result_fixture.h"
#include "tests/support/accessible.h"

namespace {

using pktest::findAccessible;
using pktest::pressButton;

// Fixture: the export window is shown over the result grid in SetUp, and ziel names liste.txt in
// the temporary folder, which is not created here.
class Exportliste : public gridtest::ResultGridUi {
  protected:
    void SetUp() override {
        ResultGridUi::SetUp();
        window = std::make_unique<pk::Texportliste>(result, view.get());
        window->show();
        ziel = dir.path() + "liste.txt";
    }
    void TearDown() override {
        // The window is destroyed before the base fixture tears down the grid it was built over.
        window.reset();
        ResultGridUi::TearDown();
    }
    template <typename Control>
    Control* control(QAccessible::Role role, const QString& name) {
        QAccessibleInterface* node = findAccessible(window.get(), role, name);
        // qobject_cast gives null when the node's object is not of the requested type, and the
        // callers assert on that.
        return node ? qobject_cast<Control*>(node->object()) : nullptr;
    }
    void check(const QString& name) {
        auto* box = control<QCheckBox>(QAccessible::CheckBox, name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        // Set directly rather than clicked, since only the resulting option matters here.
        box->setChecked(true);
    }
    // Chooses the output file with "wählen".
    void chooseTarget() {
        // The file dialog answers with ziel, so the window's file name edit takes that path.
        dialogs.files = {ziel};
        ASSERT_TRUE(pressButton(window.get(), QStringLiteral("wählen")));
    }

    std::unique_ptr<pk::Texportliste> window;
    std::string ziel;
};

TEST_F(Exportliste, ControlsCarryTheirCaptions) {
    const QStringList buttons = pktest::accessibleNames(window.get(), QAccessible::Button);
    for (const char* caption : {"wählen", "Text-Export", "Playlisten-Export im m3u Format",
                                "Daten-Export als CSV (Spalten)", "Abbrechen"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(pktest::accessibleNames(window.get(), QAccessible::CheckBox),
              (QStringList{"Pfadausgabe als eigene Zeile (Dateien sollten nach Verzeichnis "
                           "sortiert sein)",
                           "konvertiere Laufwerk zu:", "konvertiere '\\' zu '/'",
                           "' ersetzen durch", "\" ersetzen durch"}));
    EXPECT_EQ(pktest::accessibleNames(window.get(), QAccessible::RadioButton),
              (QStringList{"Titelliste mit angezeigten Zusatzinformationen", "Dateiliste"}));
    EXPECT_EQ(window->windowTitle(), "Liste exportieren");
    // The defaults.
    const pk::RExporteinstellungen e = window->einstellungen();
    EXPECT_TRUE(e.titelliste);
    // Every checkbox option is off by default, and only the title list is chosen.
    EXPECT_FALSE(e.pfadalszeile || e.laufwerkkonvertieren || e.slashkonvertieren ||
                 e.apostrophersetzen || e.anfuehrungersetzen);
    EXPECT_EQ(e.laufwerkziel, "\\\\Computername\\Pfad");
    EXPECT_EQ(e.apostrophersatz, "''");
    EXPECT_EQ(e.anfuehrungersatz, "\"\"");
    // "Abbrechen" stays disabled until an export runs.
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("btnabbrechen"))->isEnabled());
}

TEST_F(Exportliste, M3uExportWritesTheConvertedPathsAndCloses) {
    chooseTarget();
    // Exactly one save dialog was requested, with the all-files filter.
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(dialogs.fileRequests[0].save);
    EXPECT_EQ(dialogs.fileRequests[0].filter, "Alle Dateien (*.*)|*.*");
    EXPECT_EQ(control<QLineEdit>(QAccessible::EditableText, QStringLiteral("Dateiname"))->text(),
              QString::fromStdString(ziel));
    check(QStringLiteral("konvertiere Laufwerk zu:"));
    check(QStringLiteral("konvertiere '\\' zu '/'"));
    // Our paths carry no drive: only the separators change (none to change here either).
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Playlisten-Export im m3u Format")));
    // The m3u file has a header line, then each row's path in grid order, each ending in CRLF.
    EXPECT_EQ(pk::test::readBytes(ziel), "#EXTM3U\r\n" + dir.path() + "eins.mp3\r\n" + dir.path() +
                                             "zwei.flac\r\n" + dir.path() + "drei.mp3\r\n");
    // The "Fertig!" message is followed by the window closing.
    EXPECT_EQ(texts(), std::vector<std::string>{"      Fertig!"});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Exportliste, TextExportAsFileListWithFolderLines) {
    chooseTarget();
    // Written after the choice, so the file exists when the export asks whether to overwrite it.
    pk::test::writeBytes(ziel, "alt");
    check(
        QStringLiteral("Pfadausgabe als eigene Zeile (Dateien sollten nach Verzeichnis "
                       "sortiert sein)"));
    auto* dateiliste =
        control<QRadioButton>(QAccessible::RadioButton, QStringLiteral("Dateiliste"));
    ASSERT_NE(dateiliste, nullptr);
    // Clicked at the indicator, as a user would do.
    QTest::mouseClick(dateiliste, Qt::LeftButton, {}, QPoint(4, dateiliste->height() / 2));
    // Answers are used in order: Yes to overwrite, then Ok to "Fertig!".
    dialogs.answers = {pk::DialogButton::Yes, pk::DialogButton::Ok};
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Text-Export")));
    std::string text = pk::test::readBytes(ziel);
    // Date and time lines vary; the rest is fixed.
    const size_t datum = text.find("Datum: ");
    const size_t ende = text.find("\r\n\r\n", datum);
    ASSERT_NE(datum, std::string::npos);
    text.erase(datum, ende - datum);
    // The file is encoded in cp1252. Since all files share one folder, a single "=> " line
    // precedes them.
    EXPECT_EQ(text, pk::utf8ToCp1252("\r\nListe - Plattenkiste Ver. " + pk::programVersion() +
                                     "\r\n\r\n\r\n\r\n\r\n=> " + dir.path() + "\r\n" + dir.path() +
                                     "eins.mp3\r\n" + dir.path() + "zwei.flac\r\n" + dir.path() +
                                     "drei.mp3\r\n"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Wollen Sie die vorhandene Datei überschreiben?",
                                                 "      Fertig!"}));
}

TEST_F(Exportliste, WithoutFileTheWindowStaysAndAbbrechenCancels) {
    // With no target file, the export only shows a message.
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Daten-Export als CSV (Spalten)")));
    EXPECT_EQ(texts(), std::vector<std::string>{"Bitte erst eine Zieldatei wählen!"});
    EXPECT_TRUE(window->isVisible());

    // "Abbrechen" pressed while the rows are written: no file, no message, the window stays.
    chooseTarget();
    // Drops the messages recorded so far, so texts() afterwards holds only what the cancelled
    // export shows.
    dialogs.shown.clear();
    auto* abbrechen = window->findChild<QPushButton*>(QStringLiteral("btnabbrechen"));
    auto* progress = window->findChild<QProgressBar*>(QStringLiteral("pbexport"));
    bool gedrueckt = false;
    // The first positive progress value queues a click on "Abbrechen", exactly once.
    QObject::connect(progress, &QProgressBar::valueChanged, abbrechen, [&](int value) {
        if (value > 0 && !gedrueckt) {
            gedrueckt = true;  // the click arrives while the window handles events
            QMetaObject::invokeMethod(abbrechen, &QPushButton::click, Qt::QueuedConnection);
        }
    });
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Daten-Export als CSV (Spalten)")));
    // A cancelled export leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_TRUE(gedrueckt);
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(window->isVisible());
    // After the cancel, the export no longer runs and "Abbrechen" is disabled again.
    EXPECT_FALSE(window->exportlaeuft());
    EXPECT_FALSE(abbrechen->isEnabled());
}

}  // namespace
