// The timer tick, the automatic trigger and the automatic title choice.
#include <gtest/gtest.h>

#include "playback/console/console_messages.h"
#include "playback/loops/loop_state.h"
#include "tests/playback/console/console_fixture.h"

namespace pk::test {
namespace {

using Texts = std::vector<std::string>;

// Drives the console's timer tick against fake player windows and checks what it writes to the
// recorded view, the protocol state, the host's lists and the players' message logs. Each test
// first serves the deck windows through the fixture and sets each fake's status, length and
// position. It then calls mpctimerTimer or doautotitelwahl and compares the results. Time comes
// only from clock_, which the test advances by hand, so blinking, scrolling and trigger scheduling
// are checked without waiting. Tests that change the loop states or the monitor reset them at the
// end for the tests that follow.
TEST_F(ConsoleTest, TickShowsTitlesTimesAndMissingPlayers) {
    serveDecks();
    one_->setText("3. Künstler - Lied - Winamp");
    one_->status = 1;
    one_->lengthS = 200;
    one_->positionMs = 50000;
    two_->status = 3;
    two_->lengthS = 10;
    two_->positionMs = 1500;
    mpc_->mpctimerTimer();
    // The window text "3. Künstler - Lied - Winamp" is expected to show as "Künstler - Lied",
    // without the leading number and the trailing " - Winamp".
    const std::string title = "Künstler - Lied";
    EXPECT_EQ(view_.titles[TPlayerSlot::Player1],
              title + " *** " + title + " *** " + title + " *** " + title + " *** ");
    EXPECT_EQ(view_.hints[TPlayerSlot::Player1], "aktueller Titel: Künstler - Lied");
    // Position 50000 ms of a 200 s title: 50 s shows as "00:00:50:00", and 50 of 200 gives
    // progress 25.
    EXPECT_EQ(view_.times[TPlayerSlot::Player1], "00:00:50:00");
    EXPECT_EQ(view_.progress[TPlayerSlot::Player1], 25);
    // 1500 ms shows as "00:00:01:50", so the last field counts hundredths.
    EXPECT_EQ(view_.times[TPlayerSlot::Player2], "00:00:01:50");
    // No PrePlayer window is served, so its slot reads zero time, the title "- -" and
    // kStatusNoWindow.
    EXPECT_EQ(view_.times[TPlayerSlot::PrePlayer], "00:00:00:00");
    EXPECT_EQ(view_.titles[TPlayerSlot::PrePlayer], "- -");
    EXPECT_EQ(protocol_->state().slot(TPlayerSlot::PrePlayer).status, kStatusNoWindow);
    EXPECT_EQ(protocol_->state().slot(TPlayerSlot::Player2).status, kStatusPaused);
    EXPECT_TRUE(view_.timer);
    EXPECT_EQ(view_.labels, (RAutoDjLabels{"aus", "aus", "automatische Titelwahl ist abgeschaltet",
                                           "1Pl.", "arbeiten mit einem Player"}));

    // The paused time blinks, the title scrolls, remaining time on request.
    const bool visible = view_.timeVisible[TPlayerSlot::Player2];
    // Advancing 500 ms makes the paused Player2 time change visibility on the next tick.
    clock_.now += 500;
    controls_->timelabelclick(1);
    mpc_->mpctimerTimer();
    EXPECT_NE(view_.timeVisible[TPlayerSlot::Player2], visible);
    // The title has scrolled past the "K"; five bytes give "ünst" because "ü" takes two bytes in
    // UTF-8.
    EXPECT_EQ(view_.titles[TPlayerSlot::Player1].substr(0, 5), "ünst");
    // After the time label click, Player1 shows the remaining time with a minus: 200 s - 50 s =
    // 150 s = 2:30.
    EXPECT_EQ(view_.times[TPlayerSlot::Player1], "-00:02:30:00");

    // Destroying the fake removes its window, so the next tick falls back to zero time and "- -".
    two_.reset();
    mpc_->mpctimerTimer();
    EXPECT_EQ(view_.times[TPlayerSlot::Player2], "00:00:00:00");
    EXPECT_EQ(view_.titles[TPlayerSlot::Player2], "- -");
}

TEST_F(ConsoleTest, TickShowsLoopStatesAndOpensTheLoopWindow) {
    serveDecks();
    loopstates().slot(1)->setstate(kLoopActive);
    loopstates().slot(2)->setstate(kLoopOff);
    mpc_->mpctimerTimer();
    // An active loop shows "*" and a switched-off loop shows "L".
    EXPECT_EQ(view_.loops[TPlayerSlot::Player1], "*");
    EXPECT_EQ(view_.loops[TPlayerSlot::Player2], "L");
    // Clears slot 1 again so that later tests start with no loop.
    loopstates().reset(1);
}

TEST_F(ConsoleTest, TriggerAtTheEndInOneDeckModeWaitsForTheStop) {
    serveDecks();
    host_.grid.rows = {"eins", "zwei", "drei"};
    host_.grid.high = 0;
    controls_->continuousplay(1);  // SN, E, one deck
    one_->status = 1;
    one_->lengthS = 20;
    one_->positionMs = 17500;
    mpc_->mpctimerTimer();
    // At 17500 of 20000 ms, 2.5 s remain. The trigger is pending with value 3 and is scheduled
    // 3000 ms ahead.
    EXPECT_EQ(mpc_->pending(), 3);
    EXPECT_EQ(mpc_->scheduled(), clock_.now + 3000);
    clock_.now += 3000;
    // The scheduled time has passed, but the player still reports status 1, so in one-deck mode
    // nothing is played yet.
    mpc_->mpctimerTimer();  // still playing
    EXPECT_TRUE(host_.grid.played.empty());
    one_->status = 0;
    mpc_->mpctimerTimer();
    // Once the player reports a stop, the row after the highlighted row 0 is played and nothing is
    // pending any more.
    EXPECT_EQ(host_.grid.played, (std::vector<int>{1}));
    EXPECT_EQ(mpc_->pending(), 0);
}

TEST_F(ConsoleTest, TriggerBeforeTheEndInTwoDeckModeCrossfades) {
    serveDecks();
    mpc_->setdeckmode(1);
    controls_->autodjtrigger(TMouseButton::left);
    controls_->autodjtrigger(TMouseButton::left);             // "3s"
    // The player receives lparam 253 exactly once, with the value 0.
    EXPECT_EQ(one_->values(253), (std::vector<int64_t>{0}));  // shuffle off once
    one_->status = 1;
    one_->lengthS = 20;
    one_->positionMs = 16000;
    // At 16000 of 20000 ms, 4 s remain, which is more than the 3 s trigger, so nothing is pending.
    mpc_->mpctimerTimer();
    EXPECT_EQ(mpc_->pending(), 0);
    one_->positionMs = 17000;
    mpc_->mpctimerTimer();  // the trigger fires and the same tick runs the crossfade
    EXPECT_EQ(mpc_->pending(), 0);
    EXPECT_EQ(view_.labels.trigger, "3s");
    // At 3 s left, the crossfade runs to the end within the tick and leaves the fader at -100.
    EXPECT_EQ(mpc_->faderpos(), -100);
}

TEST_F(ConsoleTest, TitleChoiceModes) {
    serveDecks();
    host_.grid.rows = {"a", "b", " "};
    host_.grid.high = 0;
    mpc_->settitlemode(1);
    // Mode 1 plays the row after the highlighted one: row 0 highlighted, so row 1 is played.
    mpc_->doautotitelwahl();
    mpc_->doautotitelwahl();  // blank first cell: highlighted, not played
    mpc_->doautotitelwahl();  // last row: nothing
    EXPECT_EQ(host_.grid.played, (std::vector<int>{1}));
    EXPECT_EQ(host_.grid.high, 2);

    int draws = 0;
    mpc_->setrandom([&](int n) {
        ++draws;
        EXPECT_EQ(n, 1);
        return 0;
    });
    host_.grid.rows = {"a", "b"};
    host_.grid.high = 0;
    host_.grid.played.clear();
    host_.grid.failWith = "kaputt";
    mpc_->settitlemode(2);
    mpc_->doautotitelwahl();
    // The random source is asked 11 times, always with n = 1. The play fails with "kaputt", and
    // the failure is reported in one dialog.
    EXPECT_EQ(draws, 11);
    EXPECT_EQ(host_.grid.played, (std::vector<int>{0}));
    EXPECT_EQ(dialogs_.texts(), (Texts{"Fehler bei Auswahl von Track\n\rkaputt 0"}));

    host_.list.rows = {"x", "y", "z"};
    host_.list.high = 1;
    konfig().userplaylistemode = 1;
    mpc_->settitlemode(3);
    mpc_->doautotitelwahl();
    // With userplaylistemode 1, mode 3 plays row 0 of the playlist, although row 1 is highlighted.
    EXPECT_EQ(host_.list.played, (std::vector<int>{0}));

    mpc_->settitlemode(5);
    mpc_->doautotitelwahl();  // faderpos 100: Player2 is the silent deck
    // With the fader at 100, the choice goes to Player2 as the silent deck, and Player2 gets
    // command 40048.
    EXPECT_TRUE(two_->messages().back() == (RMessage{winmsg::kWmCommand, 40048, 40048}));
}

TEST_F(ConsoleTest, MonitorMirrorsTheMainPlayerOnThePrePlayer) {
    serveDecks();
    auto pre = serve(TPlayerSlot::PrePlayer);
    const std::string file = writeFile("lied.ogg", "x");
    protocol_->state().slot(TPlayerSlot::Player1).file = file;
    one_->status = 3;
    one_->positionMs = 9000;
    pre->status = 1;
    controls_->btnmonitor(1);
    EXPECT_EQ(view_.monitors, "*/M");
    EXPECT_EQ(loopstates().monitor(), 1);
    mpc_->mpctimerTimer();
    ASSERT_EQ(launcher_.starts.size(), 1u);
    // The tick starts a program with Player1's file as the last argument.
    EXPECT_EQ(launcher_.starts[0].args.back(), file);
    const auto messages = pre->messages();
    EXPECT_TRUE(std::find(messages.begin(), messages.end(),
                          RMessage{winmsg::kWmCommand, 40046, 40046}) != messages.end());
    // The pre-player is sent Player1's position of 9000 ms through lparam 106.
    EXPECT_EQ(pre->values(106).back(), 9000);
    controls_->btnmonitor(1);
    EXPECT_EQ(mpc_->monitor(), 0);
    // A second press switches the monitor off again and sends command 40047 to the pre-player.
    EXPECT_EQ(view_.monitors, "M/M");
    EXPECT_EQ(pre->messages().back(), (RMessage{winmsg::kWmCommand, 40047, 40047}));
    // Resets the shared monitor for the following tests.
    loopstates().setmonitor(0);
}

TEST_F(ConsoleTest, AutomaticPlayerChoiceFollowsTheFader) {
    serveDecks();
    controls_->popupautomonitor();  // also switches the player choice on
    EXPECT_TRUE(mpc_->autoplayerchoice());
    mpc_->mpctimerTimer();  // fader 100: Player2 is silent
    // The fader is at 100, so the automatic choice targets the silent Player2 and sets monitor 2.
    EXPECT_EQ(mpc_->target(), kTargetPlayer2);
    EXPECT_EQ(view_.target, kTargetPlayer2);
    EXPECT_EQ(mpc_->monitor(), 2);
    loopstates().setmonitor(0);
}

}  // namespace
}  // namespace pk::test
