// The loop window's widgets over Tloopmenue: fields, activation, held arrows, stored loops.
#include "playback/ui/loop_window_qt.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "platform/scripted_dialogs.h"
#include "tests/platform_os/temp_folder.h"

namespace pk {
namespace {

// SetUp creates a real song file before each test, and scope_ routes dialogs to the scripted ones
// for the test's lifetime. The window works over states_ and a callback that returns song_ for any
// player number.
class LoopWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { std::ofstream(song_) << "x"; }
    // Looks a field up by object name. A wrong name returns null, and the test then dereferences
    // it.
    QLineEdit* field(const char* name) {
        return window_.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // Returns the first push button with that exact caption. If none matches, it records a
    // non-fatal failure and returns null.
    QPushButton* button(const QString& caption) {
        for (QPushButton* b : window_.findChildren<QPushButton*>()) {
            if (b->text() == caption) {
                return b;
            }
        }
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }

    pktest::TempFolder dir_;
    // Members initialise in declaration order, so dir_ exists before song_ calls sub(), and
    // dialogs_ and states_ exist before scope_ and window_ use them.
    std::string song_ = dir_.sub("Lied ä.mp3");
    ScriptedDialogs dialogs_;
    ScopedDialogs scope_{dialogs_};
    TLoopStates states_;
    TLoopWindow window_{states_, [this](int) { return song_; }};
};

TEST_F(LoopWindowTest, TypedPointsActivateTheLoopAndAHeldArrowMovesThem) {
    // This shows the window for player 2. The title joins "Loop (P2)" and the song's file name
    // with " - ".
    window_.logic().anzeigen(2, false);
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(window_.windowTitle().toStdString(), "Loop (P2) - Lied ä.mp3");
    // The fields are cleared so the typed digits become the whole value.
    field("e_lstart")->clear();
    field("e_lstop")->clear();

    QTest::keyClicks(field("e_lstart"), "1000");
    QTest::keyClicks(field("e_lstop"), "5000");
    // Return in the stop field activates slot 2 with the typed start 1000 and end 5000.
    QTest::keyClick(field("e_lstop"), Qt::Key_Return);
    EXPECT_EQ(states_.slot(2)->state(), kLoopActive);
    EXPECT_EQ(states_.slot(2)->range().start, 1000u);
    EXPECT_EQ(states_.slot(2)->range().end, 5000u);

    // This takes the first push button as the start's up arrow, which depends on the window's
    // child creation order.
    QPushButton* up = window_.findChildren<QPushButton*>()[0];  // start ▲
    QTest::mousePress(up, Qt::LeftButton);
    // Holding the arrow for three arrow periods plus 50 ms must move the start at least 20 above
    // the typed 1000.
    QTest::qWait(3 * kLoopArrowMs + 50);
    QTest::mouseRelease(up, Qt::LeftButton);
    const int moved = field("e_lstart")->text().toInt();
    EXPECT_GE(moved, 1020);
    // After the release, two more periods pass with no further step.
    QTest::qWait(2 * kLoopArrowMs);
    EXPECT_EQ(field("e_lstart")->text().toInt(), moved);  // released: no more steps

    QTest::mouseClick(button(QStringLiteral("Loop deaktivieren")), Qt::LeftButton);
    EXPECT_EQ(states_.slot(2)->state(), kLoopOff);
}

TEST_F(LoopWindowTest, StoredLoopsAreSavedListedAndLoaded) {
    window_.logic().anzeigen(1, false);
    field("e_lstart")->clear();
    field("e_lstop")->clear();
    QTest::keyClicks(field("e_lstart"), "250");
    QTest::keyClicks(field("e_lstop"), "9000");
    // The scripted input answers the name prompt. The padded "  Refrain " is listed trimmed.
    dialogs_.inputs.push_back(std::string("  Refrain "));
    QTest::mouseClick(button(QStringLiteral("speichern")), Qt::LeftButton);
    // Saved loops go into a file beside the song, with the same stem and the extension .lp.
    EXPECT_TRUE(std::filesystem::exists(dir_.sub("Lied ä.lp")));
    auto* list = window_.findChild<QComboBox*>(QStringLiteral("storedloops"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0).toStdString(), "Refrain");

    field("e_lstart")->clear();
    field("e_lstop")->clear();
    // Loading fills both fields from the stored entry, but the slot stays off until it is
    // activated.
    QTest::mouseClick(button(QStringLiteral("laden")), Qt::LeftButton);
    EXPECT_EQ(field("e_lstart")->text().toStdString(), "250");
    EXPECT_EQ(field("e_lstop")->text().toStdString(), "9000");
    EXPECT_EQ(states_.slot(1)->state(), kLoopOff);  // loading does not activate

    // Deleting the only stored entry leaves the list empty.
    QTest::mouseClick(button(QStringLiteral("löschen")), Qt::LeftButton);
    EXPECT_EQ(list->count(), 0);
}

}  // namespace
}  // namespace pk
