// Both launchers as real processes: against a test process serving TPK_WMSAPI with the real
// interface logic, and against none (then they start a recording stand-in main program).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/winmsg/winmsg_serve_thread.h"
#include "remote/wmsapi_messages.h"
#include "remote/wmsapi_window.h"
#include "tests/launchers/program_runner.h"
#include "tests/remote/fake_wmsapi_host.h"
#include "tests/winmsg/bus_fixture.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using pktest::readall;
using Calls = std::vector<std::string>;

// A space and a non-ASCII letter check that the path reaches the host unchanged.
const std::string kFile = "/musik/Lied ä.mp3";
// A shell script standing in for a main program. It writes each argument on its own line into a
// file named after itself plus ".args", which recorded() then reads back.
const char* const kRecorder = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n";

// APPDATA points under root_, so launchers write EXEC.INI into host.data. The four members at the
// end are built in declaration order, each taking the one before it by reference, so that order
// must stay.
class LauncherTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        fs::create_directories(root_ + "/appdata");
        fs::create_directories(root_ + "/bin");
        setenv("APPDATA", (root_ + "/appdata").c_str(), 1);
        unsetenv("ALLUSERSPROFILE");
        host.data = root_ + "/appdata/Plattenkiste";
    }
    void TearDown() override {
        // The serving thread is stopped before APPDATA is removed and the bus fixture tears down.
        server.stop();
        unsetenv("APPDATA");
        BusTest::TearDown();
    }

    // Serves the real interface window under wmsapi::kClassName on a thread, standing in for a
    // running main program. Tests that skip this call exercise the launchers' start path.
    void serve() {
        std::string error;
        ASSERT_TRUE(server.start(wmsapi::kClassName, error)) << error;
    }
    // A copy of a launcher in its own folder, beside stand-ins named `mains`.
    std::string install(const std::string& launcher, const std::vector<std::string>& mains) {
        const std::string target = root_ + "/bin/" + fs::path(launcher).filename().string();
        fs::copy_file(launcher, target, fs::copy_options::overwrite_existing);
        for (const std::string& name : mains) {
            std::ofstream(root_ + "/bin/" + name) << kRecorder;
            // owner_all includes execute permission, which the script needs to be started.
            fs::permissions(root_ + "/bin/" + name, fs::perms::owner_all);
        }
        return target;
    }
    std::string recorded(const std::string& main) {
        const std::string path = root_ + "/bin/" + main + ".args";
        // The result of eventually is ignored: on timeout the file's current contents, possibly
        // empty, are returned and the caller's comparison fails.
        eventually([&] { return fs::exists(path) && !readall(path).empty(); });
        return readall(path);
    }
    // Runs a launcher to its end (at most 20 s); its standard error output.
    std::string run(const std::string& program, const std::vector<std::string>& args) {
        return pktest::runToEnd(program, args, root_ + "/stderr.txt");
    }
    std::string execini() { return readall(host.data + "/EXEC.INI"); }

    FakeWmsApiHost host;
    TPK_WMSAPI api{host};
    TWmsApiWindow window{api};
    winmsg::ThreadedWindowServer server{window};
};

TEST_F(LauncherTest, TagEditReachesTheRunningMainProgram) {
    serve();
    // No standard error output and no EXEC.INI left behind means the request was taken; the second
    // argument is dropped. The host sees the call only on the next command tick, befehlexectimer.
    EXPECT_EQ(run(STT_PATH, {kFile, "ignored"}), "");
    EXPECT_FALSE(fs::exists(host.data + "/EXEC.INI"));
    api.befehlexectimer();
    EXPECT_EQ(host.calls(), Calls{"tagedit " + kFile});
}

TEST_F(LauncherTest, TagEditReportsABusyMainProgramAndMissingArguments) {
    serve();
    // With the host disabled the window answers 0: the launcher warns and leaves its TAGEDIT
    // request in EXEC.INI.
    host.enabled = false;
    EXPECT_EQ(run(STT_PATH, {kFile}),
              "Warnung: Verbindung mit Hauptanwendung hergestellt, Anfrage konnte aber dennoch "
              "nicht durchgeführt werden! Stellen Sie sicher das die Hauptanwendung geladen und "
              "bereit ist! (Rückmeldung: 0)\n");
    EXPECT_NE(execini().find("TAGEDIT"), std::string::npos);  // left for the next request
    EXPECT_EQ(run(STT_PATH, {}), "Warnung: Fehlender Parameter, Datei muss übergeben werden!\n");
}

TEST_F(LauncherTest, TagEditRefusesNamesTheCommandFileCannotCarry) {
    serve();
    // Both CR and LF count as line breaks, and a 4096-character path is too long. Each case is
    // refused before any command file is written, so the host ends up with no calls.
    const struct {
        std::string file;
        std::string_view message;
    } cases[] = {
        {"/musik/Lied\nä.mp3", wmsapi::kNameWithLineBreak},
        {"/musik/Lied\r.mp3", wmsapi::kNameWithLineBreak},
        {"/" + std::string(4095, 'a'), wmsapi::kNameTooLong},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(STT_PATH, {c.file}), "Warnung: " + std::string(c.message) + "\n");
        EXPECT_FALSE(fs::exists(host.data + "/EXEC.INI"));
    }
    api.befehlexectimer();
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(LauncherTest, TagEditStartsTheMainProgramInTheTrayAndRetriesUntilItAnswers) {
    const std::string stt = install(STT_PATH, {"Plattenkiste", "PlattenkisteLite"});
    std::thread mainprogram([&] {
        recorded("Plattenkiste");
        serve();
    });
    EXPECT_EQ(run(stt, {kFile}), "");
    mainprogram.join();
    EXPECT_EQ(recorded("Plattenkiste"), "/NOINDEX\n/TRAY\n");
    EXPECT_FALSE(fs::exists(root_ + "/bin/PlattenkisteLite.args"));
    api.befehlexectimer();
    EXPECT_EQ(host.calls(), Calls{"tagedit " + kFile});
}

TEST_F(LauncherTest, TagEditGivesUpAfterTwentyTries) {
    const std::string stt = install(STT_PATH, {"PlattenkisteLite"});
    // Only PlattenkisteLite exists here, so it is the one started. The disabled host then answers
    // 0 to every try, up to the count of 20 shown in the warning.
    std::thread mainprogram([&] {
        recorded("PlattenkisteLite");
        host.enabled = false;
        serve();
    });
    const std::string err = run(stt, {kFile});
    mainprogram.join();
    EXPECT_NE(err.find("(Rückmeldung: 0, C: 20)\n"), std::string::npos) << err;
}

TEST_F(LauncherTest, TagEditWithoutAnyMainProgram) {
    const std::string stt = install(STT_PATH, {});
    // With no main program beside it, the launcher reports the failed start, then the failed
    // connection, and still exits with 0.
    EXPECT_EQ(run(stt, {kFile}),
              "Warnung: Hauptanwendung konnte nicht gestartet werden! (Datei nicht gefunden)\n"
              "Warnung: Fehler beim Verbinden mit der Hauptanwendung, stellen Sie sicher das es "
              "läuft!\n");
}

TEST_F(LauncherTest, ForwarderAsksForTheTrayOrTheMainWindow) {
    serve();
    // Arguments are trimmed and compared with /TRAY ignoring case, and the slash may be left out.
    // "//TRAY", "TRAYX" and no arguments at all give restore.
    const struct {
        std::vector<std::string> args;
        const char* call;
    } cases[] = {
        {{" /tray "}, "tray"},  {{"/NOINDEX", "TrAy"}, "tray"},
        {{}, "restore"},        {{"/NOINDEX", "//TRAY"}, "restore"},
        {{"TRAYX"}, "restore"},
    };
    // seen holds the calls so far, so each run must add exactly one call.
    size_t seen = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(run(PU_PATH, c.args), "");
        const Calls calls = host.calls();
        ASSERT_EQ(calls.size(), seen + 1);
        EXPECT_EQ(calls.back(), c.call);
        seen = calls.size();
    }
}

TEST_F(LauncherTest, ForwarderStartsTheMainProgramWithItsArguments) {
    const std::string pu = install(PU_PATH, {"PlattenkisteLite"});
    // Arguments are trimmed and empty or blank ones dropped; their case and any spaces inside them
    // are kept.
    EXPECT_EQ(run(pu, {" /NOINDEX ", "", "  ", "/Tray", "Mein Ordner"}), "");
    EXPECT_EQ(recorded("PlattenkisteLite"), "/NOINDEX\n/Tray\nMein Ordner\n");
    fs::remove(root_ + "/bin/PlattenkisteLite");
    EXPECT_EQ(run(pu, {}),
              "Warnung: Hauptanwendung konnte nicht gestartet werden! (Datei nicht gefunden)\n");
}

}  // namespace
}  // namespace pk
