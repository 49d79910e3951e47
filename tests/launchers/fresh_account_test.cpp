// The built programs on a new account: a home folder without ~/.local/share and none of the
// variables that name a data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/winmsg/winmsg.h"
#include "remote/wmsapi_messages.h"
#include "tests/launchers/program_runner.h"
#include "tests/winmsg/bus_fixture.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using pktest::readall;

// Each test gets an empty home folder under the bus fixture's root_. HOME points there, and every
// variable naming a data folder is removed, so the programs must create ~/.local/share themselves.
class FreshAccountTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        home_ = root_ + "/home";
        fs::create_directories(home_);
        // HOME is saved so TearDown can restore it; a HOME that was unset comes back as an empty
        // value.
        savedHome_ = getenv("HOME") ? getenv("HOME") : "";
        setenv("HOME", home_.c_str(), 1);
        // Together with the display variables being unset below, the offscreen platform lets the
        // Qt programs start without any display.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        for (const char* name :
             {"APPDATA", "ALLUSERSPROFILE", "XDG_DATA_HOME", "DISPLAY", "WAYLAND_DISPLAY"}) {
            unsetenv(name);
        }
        // With XDG_DATA_HOME unset, this is the folder the programs are expected to use: HOME plus
        // .local/share plus the program name.
        data_ = home_ + "/.local/share/Plattenkiste";
    }
    void TearDown() override {
        setenv("HOME", savedHome_.c_str(), 1);
        BusTest::TearDown();
    }

    // Exit code of pkctl with `args`; its standard error in err_.
    int pkctl(const std::vector<std::string>& args) {
        const pid_t pid =
            pktest::spawnProgram(PKCTL_BIN, args, root_ + "/pkctl.err", root_ + "/pkctl.out");
        const int status = pktest::awaitChild(pid, 20);
        err_ = readall(root_ + "/pkctl.err");
        // A child killed by a signal, including by awaitChild after its 20 s, gives -1, which
        // differs from every exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static mode_t modeOf(const std::string& folder) {
        struct stat st {};
        // The mask keeps only permission bits, so results compare directly with 0700; a path that
        // cannot be read gives 0.
        return ::stat(folder.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    std::string home_;
    std::string savedHome_;
    std::string data_;
    std::string err_;
};

TEST_F(FreshAccountTest, MainProgramMakesItsDataHomeAndRuns) {
    const pid_t main = pktest::spawnProgram(PLATTENKISTE_BIN, {"/TRAY"}, root_ + "/main.err");
    ASSERT_GT(main, 0);
    // Polls until the main program answers sync code 100 with a nonzero value. The result is kept,
    // so the child is terminated before the assertion below can end the test.
    const bool answers = eventually(
        [] { return winmsg::sendMessage(wmsapi::kClassName, wmsapi::kMsgSync, 100, 0) != 0; });
    kill(main, SIGTERM);
    const int status = pktest::awaitChild(main, 15);
    ASSERT_TRUE(answers) << readall(root_ + "/main.err");
    // Exit code 0 after SIGTERM shows the program shut down in order rather than being killed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::is_directory(data_ + "/index"));
    EXPECT_TRUE(fs::exists(data_ + "/Plattenkiste.INI"));
    // Both parent folders the program created must be private to the owner.
    EXPECT_EQ(modeOf(home_ + "/.local"), 0700u);
    EXPECT_EQ(modeOf(home_ + "/.local/share"), 0700u);
}

TEST_F(FreshAccountTest, PkctlMakesItsDataHomeOrSaysWhyNot) {
    EXPECT_EQ(pkctl({"index", "list"}), 0) << err_;
    EXPECT_TRUE(fs::is_directory(data_));
    EXPECT_EQ(modeOf(home_ + "/.local/share"), 0700u);

    // A home that is a file leaves no place for a data folder.
    fs::remove_all(home_);
    // A plain file now sits where the home folder was, so nothing can be created under HOME; pkctl
    // must exit 1 and say why.
    std::ofstream(home_) << "x";
    EXPECT_EQ(pkctl({"index", "list"}), 1);
    EXPECT_NE(err_.find("Es konnte kein Datenpfad gefunden/erzeugt werden"), std::string::npos)
        << err_;
}

}  // namespace
}  // namespace pk
