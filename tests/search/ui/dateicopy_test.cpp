// The copy window on a real result grid and real files in a temporary folder: its controls
// and their rules, a move with a name clash and the index following, and the cancel by closing
// the status dialog.
#include "search/ui/dateicopy.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/ui/statusdlg_qt.h"
#include "tests/search/ui/result_fixture.h"
#include "tests/support/accessible.h"

namespace {

namespace fs = std::filesystem;
using pktest::pressButton;

// Fixture over the result grid: the temporary folder itself is the source, with a "ziel/"
// subfolder as the target. A status dialog and the copy window share the dialog's model, and the
// window's hooks are replaced by a stop counter and a busy recorder. eins.mp3 must already exist,
// since the large-file test opens it without O_CREAT.
class Dateicopy : public gridtest::ResultGridUi {
  protected:
    void SetUp() override {
        ResultGridUi::SetUp();
        // dir.path() already ends in a separator, so quelle + "zwei.flac" and dir.path() + "ziel/"
        // form valid paths.
        quelle = dir.path();
        ziel = dir.path() + "ziel/";
        fs::create_directories(ziel);
        // Each file gets distinct content, so a later read can tell whether a file was copied or
        // was left as it was.
        pk::test::writeBytes(quelle + "zwei.flac", "zwei");
        pk::test::writeBytes(quelle + "drei.mp3", "drei");
        // The status dialog is created before the window because the window is built over
        // status->model().
        status = std::make_unique<pk::TStatusdlgQt>(view.get());
        window = std::make_unique<pk::TDateicopyQt>(result, status->model(), view.get());
        // Replaces the window's request to stop the information thread, so each opening can be
        // counted.
        window->logik().stopinfothread = [this] { ++stopped; };
        // Records each busy switch, so a finished or cancelled run shows up as {true, false}.
        window->beschaeftigt = [this](bool busy) { busyCalls.push_back(busy); };
    }
    void TearDown() override {
        // Teardown runs in reverse order of creation: the window built over the status dialog's
        // model goes first, then the dialog, then the base fixture.
        window.reset();
        status.reset();
        ResultGridUi::TearDown();
    }
    // The row must be made current before show(), because without a current index the window
    // refuses to open.
    void open(int row) {
        view->setCurrentIndex(model->index(row, 0));
        window->show();
    }
    template <typename Control>
    Control* named(const char* objectName) {
        return window->findChild<Control*>(QString::fromLatin1(objectName));
    }
    // Clicks a radio button found by its accessible name, on its indicator.
    void click(const char* name) {
        QAccessibleInterface* node =
            pktest::findAccessible(window.get(), QAccessible::RadioButton, QString::fromUtf8(name));
        auto* radio = node ? qobject_cast<QWidget*>(node->object()) : nullptr;
        ASSERT_NE(radio, nullptr) << name;
        // If the ASSERT fails, it leaves only this helper and the test goes on. The click lands at
        // x = 4, halfway down, which is where the indicator sits.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
    }
    // Label1 carries the text with the number of files in the current choice.
    QString selection() { return named<QLabel>("Label1")->text(); }
    void chooseTarget() {
        // The folder dialog answers with ziel minus its trailing slash. The edit later shows ziel
        // with the slash, so the window adds the separator itself.
        dialogs.folders = {ziel.substr(0, ziel.size() - 1)};
        ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Verzeichnis wählen")));
    }
    // The status dialog's log after its heading.
    std::vector<std::string> log() const {
        const auto& lines = status->model().lines();
        // Skips up to four heading lines. The min keeps begin()+4 inside the vector, so a model
        // with only two lines gives an empty log.
        return {lines.begin() + std::min<size_t>(4, lines.size()), lines.end()};
    }

    std::string quelle, ziel;
    std::unique_ptr<pk::TStatusdlgQt> status;
    std::unique_ptr<pk::TDateicopyQt> window;
    int stopped = 0;
    std::vector<bool> busyCalls;
};

TEST_F(Dateicopy, OpeningAndTheRulesOfItsControls) {
    // With no current index, show() only shows the message and the window stays hidden.
    view->setCurrentIndex(QModelIndex());
    window->show();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!"});
    open(0);
    ASSERT_TRUE(window->isVisible());
    // Opening stops the information thread exactly once.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(window->windowTitle(), "Dateie(en) kopieren / verschieben ");
    EXPECT_EQ(pktest::accessibleNames(window.get(), QAccessible::RadioButton),
              (QStringList{"nur aktuelle Datei", "alle markierten Dateien",
                           "alle angezeigen Dateien", "Verschieben", "Kopieren"}));
    EXPECT_EQ(selection(), "Eine Datei ausgewählt.");
    EXPECT_TRUE(named<QRadioButton>("rbnuraktuelles")->isChecked());
    EXPECT_TRUE(named<QRadioButton>("rbKopieren")->isChecked());
    auto* index = named<QCheckBox>("cbChangeIndex");
    EXPECT_EQ(index->accessibleName(), "Index anpassen");
    // Index adjustment is both unchecked and disabled while the choice is "Kopieren".
    EXPECT_FALSE(index->isChecked() || index->isEnabled());
    EXPECT_EQ(named<QPushButton>("btnVerz")->toolTip(),
              "Hinzufügen eines Verzeichnisses zum durchsuchen");

    click("alle angezeigen Dateien");
    // All shown rows means all three rows of the fixture's grid.
    EXPECT_EQ(selection(), "Es sind 3 Dateie(n) ausgewählt.");
    // Marks only row 1, so "alle markierten Dateien" then counts 1.
    result.markrows(1, 1, false);
    click("alle markierten Dateien");
    EXPECT_EQ(selection(), "Es sind 1 Dateie(n) ausgewählt.");
    click("Verschieben");
    // Choosing "Verschieben" enables and checks the index box, and "Kopieren" reverts both.
    EXPECT_TRUE(index->isChecked() && index->isEnabled());
    click("Kopieren");
    EXPECT_FALSE(index->isChecked() || index->isEnabled());

    chooseTarget();
    EXPECT_EQ(named<QLineEdit>("edt_Verzeichnis")->text(), QString::fromStdString(ziel));
    // Opened again: the choices start over, the folder stays.
    window->hide();
    // Reopening resets the scope to the current file, while the chosen folder is kept.
    open(0);
    EXPECT_EQ(selection(), "Eine Datei ausgewählt.");
    EXPECT_EQ(named<QLineEdit>("edt_Verzeichnis")->text(), QString::fromStdString(ziel));
}

TEST_F(Dateicopy, MovingAllShownNeverOverwritesAndTheIndexFollows) {
    // Puts a clash in the target with content "alt", so an overwrite would be visible.
    pk::test::writeBytes(ziel + "zwei.flac", "alt");
    open(0);
    chooseTarget();
    click("alle angezeigen Dateien");
    click("Verschieben");
    // The Yes answers the move confirmation asked after "Starten".
    dialogs.answers = {pk::DialogButton::Yes};
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Starten")));
    EXPECT_EQ(texts(), std::vector<std::string>{"Wollen Sie die Datei(en) verschieben?"});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->model().lines().at(1), "Dateien Kopieren/Verschieben");
    // Each source path is listed in turn. The clashing file appears as an error line, and the run
    // continues with drei.mp3 before the blank line and the end line.
    EXPECT_EQ(log(),
              (std::vector<std::string>{quelle + "eins.mp3",
                                        "Fehler beim Kopieren der Datei:" + quelle + "zwei.flac",
                                        quelle + "drei.mp3", "", "*** Kopiervorgang beendet"}));
    // The progress counts all three files, including the one that failed.
    EXPECT_EQ(status->model().position(), 3);
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));

    EXPECT_FALSE(fs::exists(quelle + "eins.mp3"));
    EXPECT_EQ(pk::test::readBytes(ziel + "zwei.flac"), "alt");
    EXPECT_EQ(pk::test::readBytes(quelle + "zwei.flac"), "zwei");
    EXPECT_EQ(pk::test::readBytes(ziel + "drei.mp3"), "drei");
    // The index points at the moved files; the grid's rows reach them.
    EXPECT_EQ(result.lesedaten(pk::ld_pfad, 0), ziel + "eins.mp3");
    // Row 1 keeps its source path because zwei.flac was not moved.
    EXPECT_EQ(result.lesedaten(pk::ld_pfad, 1), quelle + "zwei.flac");
    EXPECT_EQ(result.lesedaten(pk::ld_pfad, 2), ziel + "drei.mp3");
    // The grid still shows row 0's title after its path changed in the index.
    EXPECT_EQ(cellText(0, 0), "  eins");
}

TEST_F(Dateicopy, ClosingTheStatusDialogCancelsTheRun) {
    open(0);
    chooseTarget();
    click("alle angezeigen Dateien");
    // The user closes the status dialog once the first file is listed.
    auto* text = status->findChild<QPlainTextEdit*>(QStringLiteral("log"));
    bool geschlossen = false;
    QObject::connect(text, &QPlainTextEdit::textChanged, status.get(), [&] {
        if (!geschlossen && text->toPlainText().contains(QStringLiteral("eins.mp3"))) {
            geschlossen = true;
            // The close is queued, so it runs only when the copy lets the event loop run, not
            // inside textChanged.
            QMetaObject::invokeMethod(status.get(), &QWidget::close, Qt::QueuedConnection);
        }
    });
    dialogs.answers = {pk::DialogButton::Yes};
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Starten")));
    // zwei.flac is still listed because the close takes effect after it. The run stops before
    // drei.mp3 and ends with the abort line.
    EXPECT_EQ(log(), (std::vector<std::string>{quelle + "eins.mp3", quelle + "zwei.flac", "",
                                               "*** Vorgang abgebrochen"}));
    EXPECT_FALSE(status->isVisible());
    // zwei.flac reached the target, and drei.mp3 was never started.
    EXPECT_TRUE(fs::exists(ziel + "zwei.flac"));
    EXPECT_FALSE(fs::exists(ziel + "drei.mp3"));
    EXPECT_TRUE(fs::exists(quelle + "eins.mp3"));  // copied, not moved
    // A plain copy leaves the index on the source path.
    EXPECT_EQ(result.lesedaten(pk::ld_pfad, 0), quelle + "eins.mp3");
}

// The copy runs off the user-interface thread: while a large file copies, timers fire and the
// status dialog can be closed, which stops the copy at once. A sparse file stands in for a
// large one; were the copy on this thread, no tick would come before it ended.
TEST_F(Dateicopy, WhileALargeFileCopiesTheProgramStaysAliveAndClosingTheStatusStopsIt) {
    // Opened without O_CREAT, because the fixture already made eins.mp3. O_TRUNC clears it before
    // it is resized.
    const int fd = ::open((quelle + "eins.mp3").c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    // off_t{4} << 30 is 4294967296 bytes (4 GiB). Shifting an off_t avoids the int overflow that 4
    // << 30 would cause.
    ASSERT_EQ(::ftruncate(fd, off_t{4} << 30), 0);
    ::close(fd);
    open(0);
    chooseTarget();
    click("alle angezeigen Dateien");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Ticks count only while the status dialog is visible, and the third one closes it.
        if (status->isVisible() && ++ticks == 3)
            status->close();
    });
    // A zero interval fires every time the event loop is idle.
    timer.start(0);
    dialogs.answers = {pk::DialogButton::Yes};
    ASSERT_TRUE(pressButton(window.get(), QStringLiteral("Starten")));
    timer.stop();
    // At least three ticks during "Starten" proves that events ran while the copy was going on.
    EXPECT_GE(ticks, 3);
    // No file line appears, so the cancel came before eins.mp3 was listed.
    EXPECT_EQ(log(), (std::vector<std::string>{"", "*** Vorgang abgebrochen"}));
    EXPECT_FALSE(fs::exists(ziel + "eins.mp3"));  // the partial copy is gone
    EXPECT_FALSE(fs::exists(ziel + "zwei.flac"));
    // The source keeps its full 4 GiB size, so a cancelled run removes nothing from the source.
    EXPECT_EQ(fs::file_size(quelle + "eins.mp3"), std::uintmax_t{4} << 30);
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));
}

}  // namespace
