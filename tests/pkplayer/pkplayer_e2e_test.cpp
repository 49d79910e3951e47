// Starts the built pkplayer with the null audio output and drives it over the bus.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "pkplayer/player_core.h"
#include "platform/winmsg/winmsg.h"
#include "platform/winmsg/winmsg_directory.h"
#include "tests/winmsg/bus_fixture.h"
#include "tests/winmsg/slow_peers.h"

// Passed to posix_spawn as the child's environment, so the player sees the variables that SetUp
// sets and unsets.
extern char** environ;

namespace pkplayer {
namespace {

namespace fs = std::filesystem;
using pk::winmsg::kWmCommand;
using pk::winmsg::kWmUser;

// The class name has spaces and parentheses, so the tests exercise each way of quoting it after
// /CLASS=.
const std::string kClass = "E2E Deck (2)";
// PK_TEST_DATA comes from the build; the trailing slash lets file names be appended directly.
const std::string kData = std::string(PK_TEST_DATA) + "/player/";

class PkplayerTest : public BusTest {
  protected:
    // Each test's player gets the null audio output and no display variables. XDG_CONFIG_HOME
    // points at the fixture folder, so a pkplayer.ini is only read if a test writes one under
    // root_.
    void SetUp() override {
        BusTest::SetUp();
        setenv("PKPLAYER_AUDIO_OUTPUT", "null", 1);
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    // A test that fails before quitting would leave its player running. This kills and reaps it
    // first. Tests that end the player themselves set player_ to -1 to skip this.
    void TearDown() override {
        if (player_ > 0 && !exited(player_)) {
            kill(player_, SIGKILL);
            waitpid(player_, nullptr, 0);
        }
        BusTest::TearDown();
    }

    // Runs pkplayer with `args` in `cwd`; the child's pid.
    static pid_t start(const std::vector<std::string>& args, const std::string& cwd = "/") {
        // argv[0] is the binary path and the list ends with nullptr. The pointers borrow from
        // args, which outlives the posix_spawn call.
        std::vector<char*> argv{const_cast<char*>(PKPLAYER_PATH)};
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child starts in cwd, so relative file names on its command line resolve there.
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, PKPLAYER_PATH, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Gives -1 if the spawn failed, which the tests catch with ASSERT_GT(player_, 0).
        return rc == 0 ? pid : -1;
    }
    // Exit code of a second start that must end by itself.
    static int runToEnd(const std::vector<std::string>& args, const std::string& cwd = "/") {
        const pid_t pid = start(args, cwd);
        int status = -1;
        // Polls without blocking until the child is reaped. The result is -1 unless it ended
        // through a normal exit.
        eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; });
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Reaps the child as it checks, so it is true only once the process has ended and been
    // collected.
    static bool exited(pid_t pid) {
        return eventually([&] { return waitpid(pid, nullptr, WNOHANG) == pid; });
    }

    // A synchronous WM_USER call to the running player's class. lparam selects the ipc query and
    // wparam carries its argument; the reply is the return value.
    int64_t user(int64_t wparam, int64_t lparam) {
        return pk::winmsg::sendMessage(kClass, kWmUser, wparam, lparam);
    }
    // Transport commands go as WM_COMMAND with the id in both wparam and lparam.
    void command(int64_t id) { pk::winmsg::sendMessage(kClass, kWmCommand, id, id); }
    // The status codes seen in these tests are 0 stopped, 1 playing and 3 paused.
    bool statusBecomes(int64_t code) {
        return eventually([&] { return user(0, ipc::kStatus) == code; });
    }
    bool textBecomes(const std::string& text) {
        return eventually([&] { return pk::winmsg::getWindowText(kClass) == text; });
    }

    // -1 whenever no child is left to clean up.
    pid_t player_ = -1;
};

TEST_F(PkplayerTest, PlaysPausesSeeksAndTakesFilesFromASecondStart) {
    player_ = start({"/CLASS=\"" + kClass + "\"", kData + "stille_ä.ogg"});
    ASSERT_GT(player_, 0);
    // Messages can only be sent once the class is registered on the bus, so this waits for the
    // window first.
    ASSERT_TRUE(eventually([] { return pk::winmsg::findWindow(kClass).valid(); }));
    ASSERT_TRUE(statusBecomes(1));
    EXPECT_TRUE(textBecomes("1. Künstler - Erste Stille"));
    // wparam 1 asks for the length in seconds, 20 for this file; wparam 0 asks for the position in
    // milliseconds.
    EXPECT_TRUE(eventually([&] { return user(1, ipc::kPosition) == 20; }));
    const int64_t first = user(0, ipc::kPosition);
    // A rising position shows the null output really plays.
    EXPECT_TRUE(eventually([&] { return user(0, ipc::kPosition) > first; }));

    command(cmd::kPause);
    // The command call returns only after the player handled it, so the new status can be read at
    // once.
    EXPECT_EQ(user(0, ipc::kStatus), 3);
    command(cmd::kPlay);
    EXPECT_EQ(user(0, ipc::kStatus), 1);
    // kSetPosition takes milliseconds in wparam and answers 0 when it accepts the seek.
    EXPECT_EQ(user(15000, ipc::kSetPosition), 0);
    EXPECT_TRUE(eventually([&] { return user(0, ipc::kPosition) >= 15000; }));
    user(100, ipc::kVolume);
    // Passing kQueryVolume as wparam reads the volume back without setting it.
    EXPECT_EQ(user(ipc::kQueryVolume, ipc::kVolume), 100);

    // A second start hands its file to the running player and exits with 0. Here the class is
    // quoted in a separate argument and the relative name resolves in kData, so the list grows to
    // 2.
    EXPECT_EQ(runToEnd({"/CLASS=", "\"" + kClass + "\"", "/ADD", "zweite.ogg"}, kData), 0);
    EXPECT_EQ(user(0, ipc::kListLength), 2);
    // A URL-like ytdl: argument is not added: the list stays at 2, though the second start still
    // exits with 0.
    EXPECT_EQ(runToEnd({"/CLASS=" + kClass, "/ADD", "ytdl:zweite.ogg"}, kData), 0);
    EXPECT_EQ(user(0, ipc::kListLength), 2);
    // While playing, next starts the following entry at once, so the status stays 1.
    command(cmd::kNext);
    EXPECT_TRUE(textBecomes("2. Band - Zweite Stille"));
    EXPECT_EQ(user(0, ipc::kStatus), 1);

    command(cmd::kStop);
    EXPECT_EQ(user(0, ipc::kStatus), 0);
    command(cmd::kQuit);
    EXPECT_TRUE(exited(player_));
    player_ = -1;
    // After quitting, the player's window is gone from the bus.
    EXPECT_FALSE(pk::winmsg::findWindow(kClass).valid());
}

// Loops and cue points jump to a point and read it back: the position is that very point,
// while paused too, and playing on goes on from there.
TEST_F(PkplayerTest, SeeksLandOnTheExactPoint) {
    // Paused reads must match each seek target to the millisecond.
    player_ = start({"/CLASS=" + kClass, kData + "sechs.wav"});
    ASSERT_GT(player_, 0);
    ASSERT_TRUE(statusBecomes(1));
    ASSERT_TRUE(eventually([&] { return user(0, ipc::kPosition) > 0; }));
    command(cmd::kPause);
    // The targets include non-round values and a backwards jump from 2000 to 1234.
    for (const int64_t ms : {2000, 1234, 4321}) {
        EXPECT_EQ(user(ms, ipc::kSetPosition), 0);
        // Read on while the seek settles, not only the answer given before it ran.
        for (int read = 0; read < 30; ++read) {
            ASSERT_EQ(user(0, ipc::kPosition), ms) << "read " << read;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    command(cmd::kPlay);
    // Resuming must not fall back before the last target.
    EXPECT_GE(user(0, ipc::kPosition), 4321);
    EXPECT_TRUE(eventually([&] { return user(0, ipc::kPosition) > 4321; }));
    command(cmd::kQuit);
    EXPECT_TRUE(exited(player_));
    player_ = -1;
}

TEST_F(PkplayerTest, FileNamesThatLookLikeOptionsArePlayedAsFiles) {
    const fs::path dir = fs::path(root_) / "musik";
    fs::create_directories(dir);
    // The copy's name looks like a player option; it is started by its relative name from inside
    // its folder.
    fs::copy_file(kData + "stille_ä.ogg", dir / "--start=19.ogg");
    player_ = start({"/CLASS=" + kClass, "--start=19.ogg"}, dir.string());
    ASSERT_GT(player_, 0);
    ASSERT_TRUE(statusBecomes(1));
    EXPECT_TRUE(textBecomes("1. Künstler - Erste Stille"));
    // Taken as an option it would have started near the end and stopped by now.
    EXPECT_EQ(user(1, ipc::kPosition), 20);
    // Under 15 seconds means playback began at the start of the file.
    EXPECT_LT(user(0, ipc::kPosition), 15000);
    // A second start without /ADD plays its file at once, replacing the list.
    EXPECT_EQ(runToEnd({"/CLASS=" + kClass, kData + "zweite.ogg"}), 0);
    EXPECT_TRUE(textBecomes("1. Band - Zweite Stille"));
    EXPECT_EQ(user(0, ipc::kListLength), 1);
    command(cmd::kQuit);
    EXPECT_TRUE(exited(player_));
    player_ = -1;
}

TEST_F(PkplayerTest, ClassSettingWithAMissingDeviceFallsBackToTheNullOutput) {
    // Without the environment override, the per-class ini setting decides the output.
    unsetenv("PKPLAYER_AUDIO_OUTPUT");
    fs::create_directories(fs::path(root_) / "plattenkiste");
    // The section is named after the class and asks for an ALSA device that the test expects to be
    // missing.
    std::ofstream(fs::path(root_) / "plattenkiste" / "pkplayer.ini")
        << "[" << kClass << "]\naudio-output=alsa\naudio-device=alsa/hw:99\n";
    player_ = start({"/CLASS=" + kClass, kData + "zweite.ogg"});
    ASSERT_GT(player_, 0);
    ASSERT_TRUE(statusBecomes(1));
    const int64_t first = user(0, ipc::kPosition);
    // The position still advances, so playback runs even though the configured device is missing.
    EXPECT_TRUE(eventually([&] { return user(0, ipc::kPosition) > first; }));
    command(cmd::kQuit);
    EXPECT_TRUE(exited(player_));
    player_ = -1;
}

TEST_F(PkplayerTest, ADrippingPeerHoldsUpNeitherCallsNorTheEnd) {
    player_ = start({"/CLASS=" + kClass});
    ASSERT_GT(player_, 0);
    ASSERT_TRUE(eventually([] { return pk::winmsg::findWindow(kClass).valid(); }));
    // The peer connects to the class's socket, paced by 450 milliseconds, and its requests take
    // far longer than the calls below allow.
    pktest::DrippingPeer dripper(pk::winmsg::classSocketPath(busDir(), kClass),
                                 std::chrono::milliseconds(450));
    // At least two bytes sent means the peer is in the middle of a request when the real calls
    // start.
    ASSERT_TRUE(eventually([&] { return dripper.bytesSent() >= 2; }));
    // Two-second timeouts; each call must be answered within them despite the open slow
    // connection.
    const pk::winmsg::Timeouts patient{std::chrono::seconds(2), std::chrono::seconds(2)};
    for (int i = 0; i < 5; ++i) {
        // No volume has been set in this test, so each query answers 255.
        EXPECT_EQ(
            pk::winmsg::sendMessage(kClass, kWmUser, ipc::kQueryVolume, ipc::kVolume, patient), 255)
            << "call " << i;
    }
    // Its whole request would take eighteen seconds; the player ends long before.
    kill(player_, SIGTERM);
    EXPECT_TRUE(exited(player_));
    player_ = -1;
    // The player ended before the slow peer finished even one frame.
    EXPECT_EQ(dripper.framesSent(), 0);
}

}  // namespace
}  // namespace pkplayer
