// The console's widgets over the real console logic and player windows of the test's own.
#include "playback/ui/mpc_panel.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "platform/actiontrace.h"
#include "playback/console/console_controls.h"
#include "playback/console/console_mpc.h"
#include "playback/ui/keypad_qt.h"
#include "tests/playback/players/protocol_fixture.h"
#include "tests/playback/streaminfo/fake_console.h"
#include "tests/qt_environment.h"
#include "tests/support/accessible.h"
#include "tests/support/temp_folder.h"

namespace pk::test {
namespace {

// Registers the Qt application environment once for every test in this binary. Google Test owns
// the object, and the variable exists only to make the call run during static initialisation.
[[maybe_unused]] auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new pktest::QtEnvironment<QApplication>);

// Wiring order: the panel first, then the console logic over the protocol and the panel, then the
// controls over the logic, and attach binds all three. The two fake players are served last.
class PanelTest : public ProtocolTest {
  protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        panel_ = std::make_unique<TMPCPanel>();
        mpc_ = std::make_unique<TMPC>(*protocol_, *panel_);
        controls_ = std::make_unique<TConsoleControls>(*mpc_);
        panel_->attach(*mpc_, *controls_, nullptr);
        one_ = serve(TPlayerSlot::Player1);
        two_ = serve(TPlayerSlot::Player2);
    }
    // Tear-down runs in the reverse order of SetUp. Each later object was built from a reference
    // to an earlier one, so the controls must go before mpc_ and mpc_ before panel_.
    void TearDown() override {
        one_.reset();
        two_.reset();
        controls_.reset();
        mpc_.reset();
        panel_.reset();
        ProtocolTest::TearDown();
    }
    // A missing child fails the test without stopping it, and null is returned.
    template <typename W>
    W* child(const char* name) {
        W* w = panel_->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string text(const char* label) { return child<QLabel>(label)->text().toStdString(); }

    std::unique_ptr<TMPCPanel> panel_;
    std::unique_ptr<TMPC> mpc_;
    std::unique_ptr<TConsoleControls> controls_;
    std::unique_ptr<FakePlayer> one_, two_;
};

TEST_F(PanelTest, CrossfaderSendsVolumesAndDoesNotEcho) {
    // Setting 0 emits the slider's change just as a finished drag does. At the centre, both
    // players receive 76 under 122.
    child<QSlider>("TrackBarFade")->setValue(0);  // as a user drag ends at the centre
    ASSERT_FALSE(one_->values(122).empty());
    EXPECT_EQ(one_->values(122).back(), 76);
    EXPECT_EQ(two_->values(122).back(), 76);
    EXPECT_EQ(mpc_->faderpos(), 0);

    // The logic then moves the fader to 100. The slider shows -100, and no new value goes out, so
    // the slider change does not loop back.
    const size_t sent = one_->values(122).size();
    mpc_->setfaderpos(100);
    EXPECT_EQ(child<QSlider>("TrackBarFade")->value(), -100);
    EXPECT_EQ(one_->values(122).size(), sent);
}

TEST_F(PanelTest, AutoDjLabelsStepWithTheLeftButtonAndResetWithTheRight) {
    QTest::mouseClick(child<QLabel>("autodj_autofadeausloesen"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>("autodj_autotitelwahl"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>("autodj_mode"), Qt::LeftButton);
    // The labels are redrawn only by the timer tick, so the test ticks before reading them. One
    // left click steps each label to "E", "SN" and "2Pl.", and a right click resets it to "aus".
    mpc_->mpctimerTimer();
    EXPECT_EQ(text("autodj_autofadeausloesen"), "E");
    EXPECT_EQ(text("autodj_autotitelwahl"), "SN");
    EXPECT_EQ(text("autodj_mode"), "2Pl.");
    QTest::mouseClick(child<QLabel>("autodj_autofadeausloesen"), Qt::RightButton);
    mpc_->mpctimerTimer();
    EXPECT_EQ(text("autodj_autofadeausloesen"), "aus");
}

// What the mouse does on the console, Space and a screen reader's press do as well: they act
// as a left click (the trace names the control that acted).
TEST_F(PanelTest, KeyboardAndScreenReaderWorkTheConsoleAsTheMouseDoes) {
    // The trace is written into a temporary folder. traced() checks whether the dump contains a
    // named line.
    pk::testing::TempFolder folder;
    ASSERT_TRUE(traceStart("Konsole", folder.path()));
    panel_->show();
    const auto traced = [](const char* line) {
        return traceDump().find(line) != std::string::npos;
    };
    // A right press of "Jump" or "Laut" switches decks at once: the menu key and the screen
    // reader's menu action give it.
    const int32_t fader = mpc_->faderpos();
    // The menu key on "Laut" flips the fader's sign at once. The menu action on "Jump" then flips
    // it back to the starting value.
    QTest::keyClick(child<QPushButton>("btnlaut"), Qt::Key_Menu);
    EXPECT_EQ(mpc_->faderpos(), -fader);
    QAccessibleInterface* jump = pktest::findAccessible(panel_.get(), QAccessible::Button, "Jump");
    ASSERT_NE(jump, nullptr);
    jump->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(mpc_->faderpos(), fader);

    // This presses "Fade" through the accessibility interface, and the trace records its mouse-up.
    ASSERT_TRUE(pktest::pressButton(panel_.get(), "Fade"));
    EXPECT_TRUE(traced("B_autofade_Mouseup"));

    auto* laut = child<QPushButton>("btnlaut");
    // A Space press gives only the mouse-down and the release gives the mouse-up, so a held key
    // behaves like a held mouse button.
    QTest::keyPress(laut, Qt::Key_Space);
    EXPECT_TRUE(traced("i_b_laut_mousedown"));
    EXPECT_FALSE(traced("i_b_laut_mouseup"));  // held
    QTest::keyRelease(laut, Qt::Key_Space);
    EXPECT_TRUE(traced("i_b_laut_mouseup"));

    // The remote's halves: the press plays (the right half), the "Stop" action and the Left key
    // stop, the Right key plays.
    const RPlayerMessage stop = playermessage(konfig(), TPlayerCommand::stop);
    // Counts how many of player 1's received messages equal the stop message built from the
    // config.
    const auto stops = [&] {
        const std::vector<RMessage> sent = one_->messages();
        return std::count(sent.begin(), sent.end(), RMessage{stop.msg, stop.wparam, stop.lparam});
    };
    // The messages are cleared so the counts start at zero. A plain press of the remote plays, so
    // no stop is sent.
    one_->clear();
    ASSERT_TRUE(pktest::pressButton(panel_.get(), "Stop | Play"));
    EXPECT_TRUE(traced("B_remote_p1_Mouseup"));
    EXPECT_EQ(stops(), 0);
    QAccessibleInterface* remote =
        pktest::findAccessible(panel_.get(), QAccessible::Button, "Stop | Play");
    ASSERT_NE(remote, nullptr);
    // The remote exposes exactly three actions in this order: press, "Stop" and "Play".
    EXPECT_EQ(remote->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), "Stop", "Play"}));
    remote->actionInterface()->doAction(QStringLiteral("Stop"));
    EXPECT_EQ(stops(), 1);
    auto* remoteButton = child<QPushButton>("btnfernsteuerung_P1");
    // The Left key stops (count 2), and the Right key plays, leaving the count at 2.
    QTest::keyClick(remoteButton, Qt::Key_Left);
    EXPECT_EQ(stops(), 2);
    QTest::keyClick(remoteButton, Qt::Key_Right);
    EXPECT_EQ(stops(), 2);

    // The Auto DJ labels: a press steps like a left click, the menu action resets like a right
    // click, and Space steps the focused label.
    QAccessibleInterface* mode =
        pktest::findAccessible(panel_.get(), QAccessible::Button, "Auto-DJ: Modus");
    ASSERT_NE(mode, nullptr);
    // The menu action first resets the mode to its off text, so the later comparisons have a known
    // baseline.
    mode->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    mpc_->mpctimerTimer();
    const std::string off = text("autodj_mode");
    mode->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    mpc_->mpctimerTimer();
    const std::string stepped = text("autodj_mode");
    EXPECT_NE(stepped, off);
    // The accessible value mirrors the label's shown text.
    EXPECT_EQ(mode->text(QAccessible::Value).toStdString(), stepped);
    mode->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    mpc_->mpctimerTimer();
    EXPECT_EQ(text("autodj_mode"), off);
    // Space on the label steps it exactly as the press action did.
    QTest::keyClick(child<QLabel>("autodj_mode"), Qt::Key_Space);
    mpc_->mpctimerTimer();
    EXPECT_EQ(text("autodj_mode"), stepped);
    traceEnd(true);

    // The position bar: keys with the focus on it, and a value set as a screen reader sets it.
    one_->lengthS = 20;
    one_->status = kStatusPlaying;
    mpc_->mpctimerein();
    mpc_->mpctimerTimer();
    auto* bar = child<QProgressBar>("pgfortschritt_P1");
    // With a 20 s length: End sends 20000 and Home sends 0. Right steps 5 % from the shown 0,
    // giving 1000, because no tick has run since. The screen reader's 50 % sends 10000, so exactly
    // these four values arrive in order.
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Home);
    QTest::keyClick(bar, Qt::Key_Right);  // from the shown position 0: 5 %
    QAccessibleInterface* position =
        pktest::findAccessible(panel_.get(), QAccessible::Slider, "Position Player1");
    ASSERT_NE(position, nullptr);
    position->valueInterface()->setCurrentValue(50);
    EXPECT_EQ(one_->values(106), (std::vector<int64_t>{20000, 0, 1000, 10000}));
}

TEST_F(PanelTest, TheTickShowsTitlesAndTheTimerFollowsTheConsole) {
    one_->setText("1. Künstler - Erste Stille");
    one_->status = kStatusPlaying;
    one_->lengthS = 20;
    mpc_->mpctimerein();
    // mpctimerein starts the panel's timer named "mpctimer", and mpctimeraus stops it again.
    EXPECT_TRUE(child<QTimer>("mpctimer")->isActive());
    mpc_->mpctimerTimer();
    // Each tick copies player 1's title and time texts from the console logic into the labels.
    EXPECT_EQ(text("title_P1"), mpc_->player(TPlayerSlot::Player1).titleLabel);
    EXPECT_NE(text("title_P1").find("Erste Stille"), std::string::npos);
    EXPECT_EQ(text("time_P1"), mpc_->player(TPlayerSlot::Player1).timeLabel);

    // A click on the time label switches player 1 to showing the remaining time.
    QTest::mouseClick(child<QLabel>("time_P1"), Qt::LeftButton);
    EXPECT_TRUE(mpc_->player(TPlayerSlot::Player1).showRemaining);
    mpc_->mpctimeraus();
    EXPECT_FALSE(child<QTimer>("mpctimer")->isActive());
}

TEST(KeypadKeys, NumberPadKeysMapToTheirVirtualKeysAndOtherKeysToNone) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int32_t vk;
    } cases[] = {
        {Qt::Key_0, Qt::KeypadModifier, 96},         {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106}, {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},    {Qt::Key_Comma, Qt::KeypadModifier, 110},
        {Qt::Key_Period, Qt::KeypadModifier, 110},   {Qt::Key_Slash, Qt::KeypadModifier, 111},
        {Qt::Key_NumLock, Qt::NoModifier, 144},      {Qt::Key_5, Qt::NoModifier, 0},
        {Qt::Key_A, Qt::KeypadModifier, 0},
    };
    // Digits and operators count only with the keypad modifier, and comma and period share one
    // code. NumLock needs no modifier. A plain 5 and a keypad-flagged A both give 0.
    for (const auto& c : cases) {
        EXPECT_EQ(keypadvirtualkey(c.key, c.modifiers), c.vk) << c.key;
    }
}

TEST(QtKeypad, APressOnTheNumberPadRunsItsSlotAndNoWidgetSeesTheKey) {
    FakeConsole console;
    konfig() = defaultKonfig({});
    TQtKeypad keypad(console, [] { return true; });
    // init reads konfig(), so the keypad stays off until the flag is set and init runs again.
    keypad.init();
    EXPECT_FALSE(keypad.active());  // off by default
    konfig().keypad_aktiv = true;
    keypad.init();
    ASSERT_TRUE(keypad.active());

    QLineEdit field;
    field.show();
    field.activateWindow();
    // The field must be the active window so the key events actually reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    QTest::qWait(3 * kKeypadTickMs);  // the first ticks only learn the key states
    QTest::keyClick(&field, Qt::Key_0, Qt::KeypadModifier);
    // The keypad acts on a later tick, not inside the key event, so the test waits up to 2000 ms
    // for the console call.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !console.calls().empty(); }, 2000));
    // The single keypad press produced exactly one console call.
    EXPECT_EQ(console.calls(), std::vector<std::string>{"crossfade 0"});
    QTest::keyClick(&field, Qt::Key_5);
    // The plain 5 reaches the field, because only number-pad keys are taken away from widgets.
    EXPECT_EQ(field.text().toStdString(), "5");  // only the number pad is taken
}

}  // namespace
}  // namespace pk::test
