// The protocol and the console driving real pkplayer processes with the null audio output.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "platform/processes.h"
#include "playback/console/console_mpc.h"
#include "tests/playback/console/console_fixture.h"

namespace pk::test {
namespace {

// Test media folder. PK_TEST_DATA comes from the build, and every title in this file is resolved
// under its player subfolder.
const std::string kData = std::string(PK_TEST_DATA) + "/player/";
// Sent as wparam together with lparam 122. The tests compare the reply with the volume last set,
// so it works as a read of the volume, not a change.
constexpr int64_t kQueryVolume = -666;

// Starts programs for real and ends them after the test.
class TrackingLauncher : public TProgramLauncher {
  public:
    // Sends SIGKILL to each recorded process and reaps it, so no player outlives the test and no
    // zombie is left. waitpid blocks until each one has exited.
    ~TrackingLauncher() override {
        for (pid_t pid : pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // Records a pid only when spawnProgram returned one, so the destructor never signals a process
    // it did not start. The return value reports success to the protocol.
    bool start(const std::string& program, const std::vector<std::string>& args,
               std::string& error) override {
        auto pid = spawnProgram(program, args, error);
        if (pid) {
            pids.push_back(*pid);
        }
        return pid.has_value();
    }
    // Opening with a desktop handler is refused, so these tests run players only through start.
    bool open(const std::string&, std::string&) override { return false; }
    std::vector<pid_t> pids;
};

// Start dialog that lets the protocol wait up to ten seconds from show. After that abortRequested
// turns true and the wait ends.
class TimedDialog : public TStartDialog {
  public:
    void show() override { deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10); }
    void close() override {}
    bool abortRequested() override { return std::chrono::steady_clock::now() > deadline; }
    std::chrono::steady_clock::time_point deadline;
};

class PkplayerProtocolTest : public ProtocolTest {
  protected:
    // Sends audio to the null output, points the config home at the test root and unsets both
    // display variables for the spawned players. real_ then uses the real clock and the tracking
    // launcher instead of the fixture's fast clock and recording launcher.
    void SetUp() override {
        ProtocolTest::SetUp();
        setenv("PKPLAYER_AUDIO_OUTPUT", "null", 1);
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        konfig().MP3PLAYER = PKPLAYER_PATH;
        konfig().MP3PLAYERPRE = PKPLAYER_PATH;
        real_ = std::make_unique<TPlayerProtocol>(realClock_, players_, host_);
    }
    // Sends quit to both decks while real_ still exists. Any process that is still running is
    // killed later by the launcher's destructor.
    void TearDown() override {
        for (TPlayerSlot slot : {TPlayerSlot::Player1, TPlayerSlot::Player2}) {
            real_->sendcommand(TPlayerCommand::quit, real_->findplayer(slot));
        }
        real_.reset();
        ProtocolTest::TearDown();
    }
    // Sends a raw kWmUser message to the window registered under the slot's class name and returns
    // the player's reply.
    int64_t user(TPlayerSlot slot, int64_t wparam, int64_t lparam) {
        return winmsg::sendMessage(real_->classname(slot), winmsg::kWmUser, wparam, lparam);
    }
    // Asks for getstatus again and again through eventually until it equals status. Returns false
    // if eventually gives up.
    bool statusBecomes(TPlayerSlot slot, int32_t status) {
        return eventually([&] {
            return real_->sendcommand(TPlayerCommand::getstatus, real_->findplayer(slot)) == status;
        });
    }

    TSystemPlayerClock realClock_;
    TrackingLauncher players_;
    std::unique_ptr<TPlayerProtocol> real_;
};

// The real player plays at once, but its window text is polled, because it changes only once the
// player has read the tags.
TEST_F(PkplayerProtocolTest, StartsAppendsAndCommandsAPlayer) {
    RPlayTitle title{kData + "stille_ä.ogg", "Erste", "", "Testindex", 0, 0, true, true};
    ASSERT_TRUE(real_->playtitle(title));
    const winmsg::WindowHandle w = real_->findplayer(TPlayerSlot::Player1);
    ASSERT_TRUE(w.valid());
    EXPECT_EQ(real_->sendcommand(TPlayerCommand::getstatus, w), kStatusPlaying);
    EXPECT_TRUE(
        eventually([&] { return winmsg::getWindowText(w) == "1. Künstler - Erste Stille"; }));
    EXPECT_EQ(real_->sendcommand(TPlayerCommand::getlength, w), 20);

    real_->appendtitle({kData + "zweite.ogg", "Zweite", "", "Testindex", 0, 0, false, true});
    // After the append, the reply to wparam 0 and lparam 124 should reach 2, and the host has
    // recorded both plays.
    EXPECT_TRUE(eventually([&] { return user(TPlayerSlot::Player1, 0, 124) == 2; }));
    EXPECT_EQ(host_.recorded.plays.size(), 2u);

    real_->sendcommand(TPlayerCommand::pause, w);
    EXPECT_TRUE(statusBecomes(TPlayerSlot::Player1, kStatusPaused));
    real_->sendcommand(TPlayerCommand::play, w);
    EXPECT_TRUE(statusBecomes(TPlayerSlot::Player1, kStatusPlaying));
    real_->sendcommand(TPlayerCommand::setpos, w, 15000);
    // The player keeps moving while the test polls, so the check waits for a position of at least
    // 15000 rather than exactly 15000.
    EXPECT_TRUE(eventually([&] { return real_->sendcommand(TPlayerCommand::getpos, w) >= 15000; }));
    real_->sendcommand(TPlayerCommand::setvolume, w, 100);
    EXPECT_EQ(user(TPlayerSlot::Player1, kQueryVolume, 122), 100);
    real_->sendcommand(TPlayerCommand::next, w);
    EXPECT_TRUE(eventually([&] { return winmsg::getWindowText(w) == "2. Band - Zweite Stille"; }));
    // After stop-and-clear the status must become stopped, and the same 124 query that gave 2 now
    // answers 0.
    real_->stopandclear(false, true);
    EXPECT_TRUE(statusBecomes(TPlayerSlot::Player1, kStatusStopped));
    EXPECT_EQ(user(TPlayerSlot::Player1, 0, 124), 0);
}

TEST_F(PkplayerProtocolTest, ConsoleStartsTwoDecksAndCrossfadesBetweenThem) {
    struct DialogHost : FakeHost {
        TimedDialog dialog;
        TStartDialog* startDialog() override { return &dialog; }
    } host;
    // This protocol uses the real clock, so multiplayerstart waits for the real players, bounded
    // by the TimedDialog's ten seconds.
    TPlayerProtocol protocol(realClock_, players_, host);
    RecordingView view;
    TMPC mpc(protocol, view);
    ASSERT_TRUE(mpc.multiplayerstart());
    EXPECT_EQ(players_.pids.size(), 2u);
    protocol.playtitle({kData + "stille_ä.ogg", "", "", "", 0, 0, true, false});
    ASSERT_TRUE(statusBecomes(TPlayerSlot::Player1, kStatusPlaying));

    // The fade itself runs on a fast clock; the players answer for real.
    TPlayerProtocol fast(clock_, players_, host);
    // A second console over a protocol on the fast clock. It shares the launcher and host, so its
    // commands reach the same two player windows.
    TMPC console(fast, view);
    // The file and the Player2 target are set before playtitle, so the second title loads into
    // Player2 while Player1 keeps playing.
    fast.state().slot(TPlayerSlot::Player2).file = kData + "zweite.ogg";
    fast.settarget(kTargetPlayer2);
    fast.playtitle({kData + "zweite.ogg", "", "", "", 0, 0, false, false});
    console.setdeckmode(1);
    // One timer tick after setting deck mode 1 is enough for the volumes to read 255 on Player1
    // and 0 on Player2.
    console.mpctimerTimer();
    EXPECT_EQ(user(TPlayerSlot::Player1, kQueryVolume, 122), 255);
    EXPECT_EQ(user(TPlayerSlot::Player2, kQueryVolume, 122), 0);
    // The fade finishes at fader -100. The volumes swap, Player1 pauses, Player2 plays, and the
    // target moves back to Player1.
    console.docrossfade(false);
    EXPECT_EQ(console.faderpos(), -100);
    EXPECT_EQ(user(TPlayerSlot::Player1, kQueryVolume, 122), 0);
    EXPECT_EQ(user(TPlayerSlot::Player2, kQueryVolume, 122), 255);
    EXPECT_TRUE(statusBecomes(TPlayerSlot::Player1, kStatusPaused));
    EXPECT_TRUE(statusBecomes(TPlayerSlot::Player2, kStatusPlaying));
    EXPECT_EQ(console.target(), kTargetPlayer1);
    // The player shows the file name until it has read the tags.
    EXPECT_TRUE(eventually([&] {
        // Each poll runs the timer, so the view's hint for Player2 is refreshed from the player's
        // current window text.
        console.mpctimerTimer();
        return view.hints[TPlayerSlot::Player2] == "aktueller Titel: Band - Zweite Stille";
    }));
}

}  // namespace
}  // namespace pk::test
