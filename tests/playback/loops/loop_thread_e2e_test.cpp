// The loop thread against playing pkplayer instances over the bus.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/winmsg/winmsg.h"
#include "playback/loops/loop_thread.h"
#include "tests/winmsg/bus_fixture.h"

// The environment passed on to the spawned players.
extern char** environ;

namespace pk {
namespace {

const std::string kFile = std::string(PK_TEST_DATA) + "/player/stille_ä.ogg";

class LoopThreadTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        // Players run with no audio output, keep their configuration under the test root and have
        // no display to open.
        setenv("PKPLAYER_AUDIO_OUTPUT", "null", 1);
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        cfg_.NAMEPLAYER1 = "Loop Deck 1";
        cfg_.NAMEPLAYER2 = "Loop Deck 2";
        cfg_.MP3PLAYERPRECLASSNAME = "Loop Pre";
    }
    void TearDown() override {
        // Kills and reaps every spawned player so none outlives the test.
        for (pid_t pid : children_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        BusTest::TearDown();
    }

    void startplayer(const std::string& className) {
        // The class name goes in a /CLASS="..." argument, so the bus finds the player under it.
        std::vector<std::string> args{PKPLAYER_PATH, "/CLASS=\"" + className + "\"", kFile};
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, PKPLAYER_PATH, nullptr, nullptr, argv.data(), environ), 0);
        children_.push_back(pid);
        // Waits until the player answers with a position above 0, that is, until it is playing.
        ASSERT_TRUE(eventually([&] { return players_.getposition(number(className)) > 0; }));
    }
    int number(const std::string& className) const {
        // Any class other than the two deck names counts as player 3, the pre-player.
        return className == cfg_.NAMEPLAYER1 ? 1 : className == cfg_.NAMEPLAYER2 ? 2 : 3;
    }

    RKonfig cfg_;
    // Built with an empty configuration; each test calls configure with cfg_ before starting
    // players.
    TBusLoopPlayers players_{RKonfig{}};
    std::vector<pid_t> children_;
};

TEST_F(LoopThreadTest, KeepsThePlayerAndTheMirroringPreplayerInsideTheLoop) {
    players_.configure(cfg_);
    startplayer(cfg_.NAMEPLAYER1);
    startplayer(cfg_.MP3PLAYERPRECLASSNAME);
    TLoopStates states;
    states.slot(1)->setrange({1000, 1500});
    states.slot(1)->setstate(kLoopActive);
    // Monitor 1 makes the thread set the pre-player back together with player 1.
    states.setmonitor(1);
    Ttimerthread_Loop thread(states, players_);
    thread.start();

    // Watch for three seconds: once inside the loop the player never gets far past its end.
    int64_t highest = 0;
    int jumps = 0;
    int64_t last = players_.getposition(1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < until) {
        const int64_t pos = players_.getposition(1);
        if (pos >= 1000) {
            highest = std::max(highest, pos);
        }
        // Each backward step in position counts as a jump back to the loop start.
        jumps += pos < last ? 1 : 0;
        last = pos;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GE(jumps, 3);
    // Readings at or above 1000 must stay under 1800, so the loop end of 1500 may be overshot by
    // less than 300 ms.
    EXPECT_LT(highest, 1800);
    EXPECT_LT(players_.getposition(3), 2000);  // the pre-player was set back too

    thread.stop();
    EXPECT_FALSE(thread.running());
    // Once the thread has stopped, player 1 plays on past the loop.
    EXPECT_TRUE(eventually([&] { return players_.getposition(1) > 2000; }));
}

TEST_F(LoopThreadTest, SwitchesOffALoopShorterThan250MsAndRestarts) {
    players_.configure(cfg_);
    startplayer(cfg_.NAMEPLAYER2);
    TLoopStates states;
    states.slot(2)->setrange({3000, 3100});
    states.slot(2)->setstate(kLoopActive);
    Ttimerthread_Loop thread(states, players_);
    thread.start();
    // The 100 ms loop is below 250 ms, so the thread switches it off.
    EXPECT_TRUE(eventually([&] { return states.slot(2)->state() == kLoopOff; }));
    thread.start();  // a second start replaces the running thread
    EXPECT_TRUE(thread.running());
    thread.stop();
    // A second stop on a stopped thread is allowed.
    thread.stop();
    EXPECT_FALSE(thread.running());
}

}  // namespace
}  // namespace pk
