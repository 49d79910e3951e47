// The status dialog's window: it draws the model the runs write to, and closing it cancels
// a run that processes its messages.
#include "platform/ui/statusdlg_qt.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "tests/support/accessible.h"

namespace {

struct StatusdlgQtTest : ::testing::Test {
    pk::TStatusdlgQt window;
    pk::TStatusdlgModel& model = window.model();

    QString log() {
        return window.findChild<QPlainTextEdit*>(QStringLiteral("log"))->toPlainText();
    }
    QProgressBar* bar() { return window.findChild<QProgressBar*>(QStringLiteral("progress")); }
};

TEST_F(StatusdlgQtTest, ShowsTheLogAndTheProgress) {
    EXPECT_EQ(window.objectName(), "TStatusdlg");
    EXPECT_EQ(window.windowTitle(), "Status");
    EXPECT_EQ(pktest::accessibleNames(&window, QAccessible::ProgressBar),
              QStringList{"Fortschritt"});
    EXPECT_FALSE(window.isVisible());

    model.clear(false);
    model.addline("Dateien löschen");
    model.addline(" ");
    model.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(log(), "\nDateien löschen\n ");
    EXPECT_FALSE(bar()->isVisible());

    model.setmax(10);
    model.setposition(3);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->maximum(), 10);
    EXPECT_EQ(bar()->value(), 3);
    model.addline("Fehler beim löschen von:\n\r/musik/a.mp3");  // a joined message: one break
    EXPECT_EQ(log(), "\nDateien löschen\n \nFehler beim löschen von:\n/musik/a.mp3");

    model.clear(true);  // a new run starts with an empty log
    EXPECT_EQ(log(), "");
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(bar()->maximum(), 100);
    model.addline("Kopieren");
    EXPECT_EQ(log(), "\nKopieren");
}

TEST_F(StatusdlgQtTest, ALongLogStartsOverAsTheModelDoes) {
    model.clear(false);
    model.show();
    const std::string line(1000, 'x');
    for (int i = 0; i < 120; ++i)
        model.addline(line + std::to_string(i));
    QString expected = QString::fromStdString(model.text());
    expected.replace("\r\n", "\n");
    EXPECT_TRUE(expected.startsWith("Fortsetzung:\n"));
    EXPECT_EQ(log(), expected);
}

TEST_F(StatusdlgQtTest, ClosingTheWindowCancelsTheRun) {
    model.clear(true);
    model.show();
    model.setmax(100);
    int done = 0;
    // The user closes the window while the run processes its messages after each row.
    QTimer::singleShot(0, &window, [&] { window.close(); });
    for (int row = 0; row < 100; ++row) {
        if (!model.visible())
            break;
        model.setposition(row + 1);
        ++done;
        model.processmessages();
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(model.visible());
    EXPECT_FALSE(window.isVisible());

    model.show();  // the next run shows it again
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(model.visible());
}

}  // namespace
