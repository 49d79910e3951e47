/*
 * Unit tests of PlayerCore, run without a process or bus. FakeEngine records what the core asks of
 * the engine, and the fixture feeds WM_COMMAND and WM_USER to onMessage as the bus would. handOff,
 * onLoaded and onEnded take the place of a second start, loaded tags and the end of a file. The
 * tests check status codes, playlist stepping, seeking, repeat and shuffle, and how the 0–255
 * volume maps to the engine's percentage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pkplayer/player_core.h"
#include "platform/winmsg/winmsg.h"

namespace pkplayer {
namespace {

using pk::winmsg::kWmCommand;
using pk::winmsg::kWmUser;

// load resets pause and position as a fresh file would, and seek always succeeds. durationSeconds
// is 0, so the length the core reports must come from onLoaded.
class FakeEngine : public Engine {
  public:
    void load(const std::string& path) override {
        loads.push_back(path);
        paused = false;
        position = 0;
    }
    void stop() override { ++stops; }
    void setPaused(bool p) override { paused = p; }
    double positionSeconds() override { return position; }
    double durationSeconds() override { return 0; }
    bool seek(double seconds) override {
        position = seconds;
        return true;
    }
    void setVolume(double percent) override { volume = percent; }

    std::vector<std::string> loads;
    int stops = 0;
    bool paused = false;
    double position = 0;
    // Stays -1 until the core sets a volume.
    double volume = -1;
};

class PlayerCoreTest : public ::testing::Test {
  protected:
    int64_t command(int64_t id) { return core.onMessage(kWmCommand, id, id); }
    int64_t user(int64_t wparam, int64_t lparam) { return core.onMessage(kWmUser, wparam, lparam); }
    int64_t status() { return user(0, ipc::kStatus); }

    FakeEngine engine;
    // The core is built from engine, which is declared first and so is constructed before it.
    PlayerCore core{engine};
};

TEST_F(PlayerCoreTest, TransportCommandsFollowTheStatusCodes) {
    EXPECT_EQ(status(), 0);
    // With an empty list, play leaves the player stopped.
    command(cmd::kPlay);  // nothing to play
    EXPECT_EQ(status(), 0);
    core.handOff("/m/a.ogg", false);
    EXPECT_EQ(status(), 1);
    command(cmd::kPause);
    EXPECT_EQ(status(), 3);
    EXPECT_TRUE(engine.paused);
    command(cmd::kPlay);  // resumes, does not reload
    EXPECT_EQ(status(), 1);
    EXPECT_EQ(engine.loads.size(), 1u);
    command(cmd::kPause);
    command(cmd::kPause);  // pause toggles back
    EXPECT_EQ(status(), 1);
    command(cmd::kStop);
    EXPECT_EQ(status(), 0);
    command(cmd::kPause);  // no pause while stopped
    EXPECT_EQ(status(), 0);
    command(cmd::kPlay);
    // Play after stop loads the file again, making a second load.
    EXPECT_EQ(engine.loads.size(), 2u);
    EXPECT_FALSE(core.quitRequested());
    command(cmd::kQuit);
    EXPECT_TRUE(core.quitRequested());
}

TEST_F(PlayerCoreTest, PositionLengthSeekAndVolume) {
    EXPECT_EQ(user(0, ipc::kSetPosition), -1);  // stopped
    core.handOff("/m/a.ogg", false);
    core.onLoaded("A", "T", 61.75);
    // The length 61.75 seconds reads as 61 with wparam 1 (truncated) and as 61750 milliseconds
    // with wparam 2.
    EXPECT_EQ(user(1, ipc::kPosition), 61);
    EXPECT_EQ(user(2, ipc::kPosition), 61750);
    EXPECT_EQ(user(12345, ipc::kSetPosition), 0);
    EXPECT_EQ(user(0, ipc::kPosition), 12345);
    // 128 on the 0–255 scale reaches the engine as 128 / 255 × 100 ≈ 50.2 percent.
    EXPECT_EQ(user(128, ipc::kVolume), 0);
    EXPECT_EQ(user(ipc::kQueryVolume, ipc::kVolume), 128);
    EXPECT_NEAR(engine.volume, 50.2, 0.01);
    // 999 is clamped to 255, which is 100 percent.
    user(999, ipc::kVolume);
    EXPECT_EQ(user(ipc::kQueryVolume, ipc::kVolume), 255);
    EXPECT_DOUBLE_EQ(engine.volume, 100.0);
    command(cmd::kStop);
    // Stopping resets the reported position to 0.
    EXPECT_EQ(user(0, ipc::kPosition), 0);
}

TEST_F(PlayerCoreTest, PlaylistHandOffStepsAndEnds) {
    EXPECT_EQ(core.windowText(), "pkplayer");
    core.handOff("/m/a.ogg", true);  // appending does not start playback
    EXPECT_EQ(status(), 0);
    core.handOff("/m/b.ogg", true);
    EXPECT_EQ(user(0, ipc::kListLength), 2);
    command(cmd::kNext);  // stopped: only the selection moves
    EXPECT_EQ(user(0, ipc::kListPosition), 1);
    EXPECT_TRUE(engine.loads.empty());
    // Without tags, the window text falls back to the entry number and the file name without its
    // extension.
    EXPECT_EQ(core.windowText(), "2. b");
    command(cmd::kPrevious);
    command(cmd::kPlay);
    core.onLoaded("Künstler", "Titel", 10);
    EXPECT_EQ(core.windowText(), "1. Künstler - Titel");
    core.onEnded(false);  // end of file plays the next entry
    EXPECT_EQ(engine.loads, (std::vector<std::string>{"/m/a.ogg", "/m/b.ogg"}));
    core.onEnded(false);  // end of the list without repeat stops
    EXPECT_EQ(status(), 0);
    core.handOff("/m/c.ogg", false);  // play now replaces the list
    EXPECT_EQ(user(0, ipc::kListLength), 1);
    EXPECT_EQ(engine.loads.back(), "/m/c.ogg");
    user(0, ipc::kClearPlaylist);
    EXPECT_EQ(user(0, ipc::kListLength), 0);
    EXPECT_EQ(status(), 0);
}

TEST_F(PlayerCoreTest, ShuffleRepeatAndUnplayableLists) {
    user(1, ipc::kSetRepeat);
    user(1, ipc::kSetShuffle);
    EXPECT_EQ(user(0, ipc::kGetRepeat), 1);
    EXPECT_EQ(user(0, ipc::kGetShuffle), 1);
    user(0, ipc::kSetShuffle);  // the defaults turn shuffle off with wparam 0, lparam 253
    EXPECT_EQ(user(0, ipc::kGetShuffle), 0);
    core.handOff("/m/bad1", false);
    core.handOff("/m/bad2", true);
    // The loop is bounded, and onEnded(true) reports a failed file. With both files failing, the
    // core must stop after at most three loads.
    for (int i = 0; i < 10 && status() != 0; ++i) {
        core.onEnded(true);  // every file fails: repeat must not cycle for ever
    }
    EXPECT_EQ(status(), 0);
    EXPECT_LE(engine.loads.size(), 3u);
}

}  // namespace
}  // namespace pkplayer
