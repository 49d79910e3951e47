// Loop states, the loop thread's pass and the console's loop buttons.
#include <gtest/gtest.h>

#include "playback/loops/loop_button.h"
#include "playback/loops/loop_thread.h"
#include "tests/playback/loops/fake_players.h"

namespace pk {
namespace {

using Sets = std::vector<std::pair<int, int64_t>>;

// One loop-thread pass on slot 1: the state and range going in, player 1's position and the
// monitor, then the state expected after the pass and the position sets expected.
struct PassCase {
    const char* name;
    int32_t state;
    RLoopRange range;
    int64_t position;
    int32_t monitor;
    int32_t stateAfter;
    Sets sets;
};

TEST(LoopPass, JumpsBackSwitchesOffShortLoopsAndMirrorsTheMonitor) {
    // Loops whose end is before their start, or that are shorter than 250 ms, are switched off. At
    // the end point or beyond it, the pass jumps back to the start. It also jumps back the
    // pre-player (player 3) when the monitor names this player. A start-set-only state, state 90
    // and an unanswered position (-1) jump nothing.
    const PassCase cases[] = {
        {"end before start", kLoopActive, {5000, 4000}, 4500, 0, kLoopOff, {}},
        {"shorter than 250 ms", kLoopActive, {5000, 5249}, 5300, 0, kLoopOff, {}},
        {"exactly 250 ms, at the end",
         kLoopActive,
         {5000, 5250},
         5250,
         0,
         kLoopActive,
         {{1, 5000}}},
        {"before the end", kLoopActive, {5000, 6000}, 5999, 0, kLoopActive, {}},
        {"beyond the end, monitor 1",
         kLoopActive,
         {5000, 6000},
         7000,
         1,
         kLoopActive,
         {{1, 5000}, {3, 5000}}},
        {"monitor of the other player",
         kLoopActive,
         {5000, 6000},
         7000,
         2,
         kLoopActive,
         {{1, 5000}}},
        {"waiting for the end point", kLoopStartSet, {5000, 0}, 7000, 0, kLoopStartSet, {}},
        {"state 90 is not looped", 90, {5000, 6000}, 7000, 0, 90, {}},
        {"state 95 is looped", 95, {5000, 6000}, 7000, 0, 95, {{1, 5000}}},
        {"no answer from the player", kLoopActive, {5000, 6000}, -1, 0, kLoopActive, {}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLoopStates states;
        FakePlayers players;
        states.slot(1)->setstate(c.state);
        states.slot(1)->setrange(c.range);
        states.setmonitor(c.monitor);
        // Position of player 1; -1 stands for a player that did not answer.
        players.positions[1] = c.position;
        looppass(states, players);
        EXPECT_EQ(states.slot(1)->state(), c.stateAfter);
        EXPECT_EQ(players.sets, c.sets);
    }
}

TEST(LoopPass, HandlesBothMainPlayersIndependently) {
    TLoopStates states;
    FakePlayers players;
    states.slot(2)->setstate(kLoopActive);
    states.slot(2)->setrange({1000, 2000});
    states.setmonitor(2);
    // Player 1 at 9999 is untouched because slot 1 is off. Player 2 at 2500 is past 2000, so it
    // and the monitored pre-player go back to 1000.
    players.positions = {0, 9999, 2500, 0};
    looppass(states, players);
    EXPECT_EQ(players.sets, (Sets{{2, 1000}, {3, 1000}}));
    // Only players 1 and 2 have slots.
    EXPECT_EQ(states.slot(3), nullptr);
    EXPECT_EQ(states.slot(0), nullptr);
}

TEST(LoopState, StartAndEndChangeTogetherOrAloneAndResetClearsAll) {
    TLoopSlot slot;
    // Starts above the int32 range survive, so ranges hold wide unsigned values.
    slot.setrange({4000000000u, 4000000300u});
    EXPECT_EQ(slot.range().start, 4000000000u);
    slot.setend(7);
    EXPECT_EQ(slot.range().start, 4000000000u);
    EXPECT_EQ(slot.range().end, 7u);
    slot.setstart(3);
    EXPECT_EQ(slot.range().end, 7u);
    slot.setstate(kLoopActive);
    // switchoff switches off only when the slot is still in the given state.
    slot.switchoff(kLoopStartSet);  // the state moved on: left alone
    EXPECT_EQ(slot.state(), kLoopActive);
    slot.reset();
    EXPECT_EQ(slot.state(), kLoopOff);
    EXPECT_EQ(slot.range().start + slot.range().end, 0u);
}

class LoopButtonTest : public ::testing::Test {
  protected:
    TLoopStates states;
    FakePlayers players;
    std::vector<int> refreshed;
    // Records the player whose loop display the button asks to refresh.
    TLoopButton button{states, players, [this](int p) { refreshed.push_back(p); }};
};

TEST_F(LoopButtonTest, ShiftJumpsBackOneSecondOnlyAboveOneSecond) {
    players.positions[1] = 800;
    // With shift, a press jumps back 1000 ms only when the position is above 1000 ms. 800 is
    // written back unchanged, and 5000 becomes 4000. The loop state stays off.
    button.press(1, TLoopMouse::left, true, 0);
    players.positions[2] = 5000;
    button.press(2, TLoopMouse::right, true, 0);
    EXPECT_EQ(players.sets, (Sets{{1, 800}, {2, 4000}}));
    EXPECT_EQ(states.slot(1)->state(), kLoopOff);
    EXPECT_EQ(button.heldplayer(5000), 0);  // a quick jump is no press
}

TEST_F(LoopButtonTest, LeftPressesSetStartThenEndAndRightSwitchesOff) {
    TLoopSlot& slot = *states.slot(1);
    players.positions[1] = 1200;
    // First left press: the position becomes the start and the state kLoopStartSet, with no
    // refresh yet.
    button.press(1, TLoopMouse::left, false, 0);
    EXPECT_EQ(slot.state(), kLoopStartSet);
    EXPECT_EQ(slot.range().start, 1200u);
    EXPECT_TRUE(refreshed.empty());
    players.positions[1] = 3400;
    // Second left press: the position becomes the end, the loop turns active and player 1 is
    // refreshed.
    button.press(1, TLoopMouse::left, false, 10);
    EXPECT_EQ(slot.state(), kLoopActive);
    EXPECT_EQ(slot.range().end, 3400u);
    EXPECT_EQ(refreshed, std::vector<int>{1});
    button.press(1, TLoopMouse::left, false, 20);
    EXPECT_EQ(slot.state(), kLoopActive);
    button.press(1, TLoopMouse::right, false, 30);
    EXPECT_EQ(slot.state(), kLoopOff);
    slot.setstate(50);
    // In any other state, such as 50, a left press switches the loop off. No press moves the
    // player.
    button.press(1, TLoopMouse::left, false, 40);
    EXPECT_EQ(slot.state(), kLoopOff);
    EXPECT_TRUE(players.sets.empty());
}

TEST_F(LoopButtonTest, HoldingTheLeftButtonOverOneSecondOpensTheWindowOnce) {
    button.press(2, TLoopMouse::left, false, 1000);
    EXPECT_EQ(button.heldplayer(2000), 0);
    // Pressed at 1000: at 2000 exactly 1000 ms have passed, which is not enough. At 2001 player 2
    // is reported once, then 0.
    EXPECT_EQ(button.heldplayer(2001), 2);
    EXPECT_EQ(button.heldplayer(3000), 0);
    button.press(1, TLoopMouse::left, false, 5000);
    // Releasing the button ends the hold, so nothing is reported later.
    button.release();
    EXPECT_EQ(button.heldplayer(9000), 0);
}

}  // namespace
}  // namespace pk
