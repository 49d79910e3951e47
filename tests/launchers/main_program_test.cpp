// The built Plattenkiste as other programs reach it: pkctl and both launchers against the real
// main program, which starts real pkplayer decks with the null audio output.
#include <dirent.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/winmsg/winmsg.h"
#include "remote/wmsapi_messages.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "settings/konfig_keys.h"
#include "tests/launchers/program_runner.h"
#include "tests/winmsg/bus_fixture.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using pktest::readall;

const std::string kSong = std::string(PK_TEST_DATA) + "/player/stille_ä.ogg";

class MainProgramTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        fs::create_directories(root_ + "/appdata");
        setenv("APPDATA", (root_ + "/appdata").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("PKPLAYER_AUDIO_OUTPUT", "null", 1);
        for (const char* name : {"ALLUSERSPROFILE", "DISPLAY", "WAYLAND_DISPLAY"}) {
            unsetenv(name);
        }
        data_ = root_ + "/appdata/Plattenkiste";
    }
    void TearDown() override {
        if (main_ > 0) {
            kill(main_, SIGKILL);
            waitpid(main_, nullptr, 0);
        }
        endStrays();
        unsetenv("APPDATA");
        unsetenv("PKPLAYER_AUDIO_OUTPUT");
        BusTest::TearDown();
    }

    void presetKonfig(const std::string& key, const std::string& value) {
        fs::create_directories(data_);
        IniFile ini;
        ini.load(konfigIniPath(data_));
        ini.writeString(kKonfigSection, key, value);
        ASSERT_TRUE(ini.save(konfigIniPath(data_)));
    }
    static int64_t api(int64_t code, int64_t lparam = 0) {
        return winmsg::sendMessage(wmsapi::kClassName, wmsapi::kMsgSync, code, lparam);
    }
    // Started in the tray, so no welcome question holds the main window.
    void startMain() {
        main_ = pktest::spawnProgram(PLATTENKISTE_BIN, {"/TRAY"}, root_ + "/main.err");
        ASSERT_GT(main_, 0);
        ASSERT_TRUE(eventually([] { return api(100) != 0; })) << readall(root_ + "/main.err");
    }
    void endMain() {
        kill(main_, SIGTERM);
        const int status = pktest::awaitChild(main_, 15);
        main_ = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string pkctl(const std::vector<std::string>& args) {
        const std::string out = root_ + "/pkctl.out";
        const pid_t pid = pktest::spawnProgram(PKCTL_BIN, args, root_ + "/pkctl.err", out);
        pktest::awaitChild(pid, 20);
        return readall(out);
    }
    // Processes left on this test's bus (a main program a launcher started, its players).
    void endStrays() {
        const std::string mark = "XDG_RUNTIME_DIR=" + root_;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            const std::string env = readall(entry.path().string() + "/environ");
            const pid_t pid = std::stoi(name);
            if (pid != getpid() && env.find(mark + '\0') != std::string::npos) {
                kill(pid, SIGKILL);
            }
        }
    }

    // Peak resident memory of the main program so far, in kB.
    long peakKb() const {
        const std::string status = readall("/proc/" + std::to_string(main_) + "/status");
        const size_t at = status.find("VmHWM:");
        return at == std::string::npos ? -1 : std::stol(status.substr(at + 6));
    }

    std::string data_;
    pid_t main_ = -1;
};

TEST_F(MainProgramTest, PkctlDrivesTheMainProgramAndItsDecks) {
    presetKonfig("playerbeenden", "1");
    startMain();
    // "/TRAY" where the desktop has no tray: the start minimises the application.
    EXPECT_TRUE(eventually([] { return api(104) == 2; }));
    EXPECT_EQ(pkctl({"wintext", "TPK_WMSAPI"}), "API Trace\n");
    EXPECT_EQ(pkctl({"wmsapi", "103"}), "1\n");
    EXPECT_EQ(pkctl({"wmsapi", "104"}), "1\n");

    // Code 120 starts both decks (real pkplayers) and plays Player1.
    EXPECT_EQ(pkctl({"wmsapi", "120"}), "1\n");
    const RKonfig defaults = defaultKonfig({});
    EXPECT_TRUE(winmsg::findWindow(defaults.NAMEPLAYER1).valid());
    EXPECT_TRUE(winmsg::findWindow(defaults.NAMEPLAYER2).valid());
    pkctl({"play", "--player", "1", kSong});
    // The console's tick follows Player1: its status, and its title on the stream window.
    EXPECT_TRUE(eventually([] { return ((api(136) >> 16) & 0xff) == 1; }));
    EXPECT_TRUE(eventually([] {
        return winmsg::getWindowText("TPK_STREAMINFO").find("Erste Stille") != std::string::npos;
    })) << winmsg::getWindowText("TPK_STREAMINFO");
    EXPECT_EQ(pkctl({"wmsapi", "122"}), "1\n");
    EXPECT_TRUE(eventually([] { return ((api(136) >> 16) & 0xff) == 0; }));

    // Closing with "playerbeenden" set quits the decks.
    endMain();
    EXPECT_TRUE(eventually([&] { return !winmsg::findWindow(defaults.NAMEPLAYER1).valid(); }));
    EXPECT_TRUE(eventually([&] { return !winmsg::findWindow(defaults.NAMEPLAYER2).valid(); }));
}

TEST_F(MainProgramTest, TagEditLauncherReachesTheRunningMainProgram) {
    startMain();
    EXPECT_EQ(pktest::runToEnd(STT_PATH, {kSong}, root_ + "/stt.err"), "");
    EXPECT_FALSE(fs::exists(data_ + "/EXEC.INI"));
    // The tag editor opens on the next command tick and holds the main window for itself.
    EXPECT_TRUE(eventually([] { return api(100) == 0; }));
    endMain();
}

TEST_F(MainProgramTest, AMegabyteTagEditRequestIsRefusedWithoutGrowing) {
    startMain();
    const long before = peakKb();
    ASSERT_GT(before, 0);
    std::ofstream(data_ + "/EXEC.INI")
        << "[DO]\nCMD=TAGEDIT\nCMDPAR=/" << std::string(1 << 20, 'a') << "\n";
    EXPECT_EQ(api(wmsapi::kCodeCommandFile, wmsapi::kCommandFileDataPath), 1);
    const std::string warning = "Warnung: " + std::string(wmsapi::kNameTooLong) + "\n";
    EXPECT_TRUE(eventually([&] {
        return readall(root_ + "/main.err").find(warning) != std::string::npos;
    })) << readall(root_ + "/main.err").substr(0, 500);
    EXPECT_LT(peakKb() - before, 50 * 1024);
}

TEST_F(MainProgramTest, TagEditLauncherStartsTheMainProgramInTheTray) {
    fs::create_directories(root_ + "/bin");
    fs::copy_file(STT_PATH, root_ + "/bin/PlattenkisteSTT");
    fs::create_symlink(PLATTENKISTE_BIN, root_ + "/bin/Plattenkiste");
    // The main program it starts shares its standard error; no warning may be there.
    const std::string err =
        pktest::runToEnd(root_ + "/bin/PlattenkisteSTT", {kSong}, root_ + "/stt.err");
    EXPECT_EQ(err.find("Warnung"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data_ + "/EXEC.INI"));
    EXPECT_TRUE(winmsg::findWindow(wmsapi::kClassName).valid());
    EXPECT_TRUE(eventually([] { return api(100) == 0; }));  // busy with the tag editor
}

TEST_F(MainProgramTest, ForwarderSendsTheRunningMainProgramToTheTrayAndBack) {
    startMain();
    EXPECT_EQ(pktest::runToEnd(PU_PATH, {"/tray"}, root_ + "/pu.err"), "");
    EXPECT_EQ(api(104), 2);
    EXPECT_EQ(pktest::runToEnd(PU_PATH, {}, root_ + "/pu.err"), "");
    EXPECT_EQ(api(104), 1);
    endMain();
}

}  // namespace
}  // namespace pk
