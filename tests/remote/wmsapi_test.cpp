// The command table, the API trace, the command file and the command timer of TPK_WMSAPI.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/scripted_dialogs.h"
#include "platform/version.h"
#include "remote/wmsapi_messages.h"
#include "remote/wmsapi_unit.h"
#include "remote/wmsapi_words.h"
#include "tests/remote/fake_wmsapi_host.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Each test gets its own temporary directory, whose daten and start folders serve as the host's
// data and start paths. Scripted dialogs record the text of every message box.
class WmsApiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/pkwmsapi-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ + "/daten");
        fs::create_directories(dir_ + "/start");
        host.data = dir_ + "/daten";
        // The start path ends in a slash and the data path does not, so writeexec's "/" gives a
        // doubled slash there, which the file system accepts.
        host.start = dir_ + "/start/";
    }
    void TearDown() override { fs::remove_all(dir_); }

    void writeexec(const std::string& folder, const std::string& text) {
        std::ofstream(folder + "/EXEC.INI") << text;
    }

    std::string dir_;
    FakeWmsApiHost host;
    TPK_WMSAPI api{host};
    ScriptedDialogs dialogs_;
    // Declared after dialogs_, so it is destroyed first and the scripted dialogs outlive their
    // installation.
    ScopedDialogs scope_{dialogs_};
};

// One command: the wparam and lparam sent, the answer expected, and the host actions it must add,
// in order.
struct CodeCase {
    int64_t wparam;
    int64_t lparam;
    int64_t result;
    Calls calls;
};

TEST_F(WmsApiTest, EveryCodeRunsItsActionAndAnswersItsResult) {
    // The operating volume 70 shows up as the middle number of the fade actions for code 111.
    host.operating = 70;
    // Code 105 splits lparam into 300 and 65535 for the move. Code 112 fades to 30 with lparam 30
    // but to 0 with 101. Code 118 with 3 selects nothing yet answers 1, and with 1 << 32 | 1 it
    // still targets 1, so only the low 32 bits of lparam count.
    const CodeCase cases[] = {
        {101, 0, 1, {"minimise"}},
        {102, 0, 1, {"tray"}},
        {103, 0, 1, {"restore"}},
        {104, 0, 1, {}},
        {105, (300 << 16) | 65535, 1, {"move 300 65535"}},
        {106, 0, (120 << 16) | 40, {}},
        {108, 0, (800 << 16) | 600, {}},
        {110, 0, 1, {"crossfade 0"}},
        {111, 0, 1, {"volumefade 1 70 0"}},
        {111, 7, 1, {"volumefade 1 70 1"}},
        {112, 30, 1, {"volumefade -1 30 0"}},
        {112, 101, 1, {"volumefade -1 0 0"}},
        {115, 1, 0, {"knockout 1"}},
        {116, 0, 1, {}},
        {115, 2, 0, {"knockout 0"}},
        {117, 0, 1, {}},
        {118, 2, 1, {"target 2"}},
        {118, 3, 1, {}},
        {118, (int64_t{1} << 32) | 1, 1, {"target 1"}},
        {120, 0, 1, {"play 1"}},
        {121, 0, 1, {"pause 1"}},
        {122, 0, 1, {"stop 1"}},
        {123, 0, 1, {"play 2"}},
        {124, 0, 1, {"pause 2"}},
        {125, 0, 1, {"stop 2"}},
        {131, 0, 1, {"prevnext 1 -1"}},
        {132, 0, 1, {"prevnext 1 1"}},
        {133, 0, 1, {"prevnext 2 -1"}},
        {134, 0, 1, {"prevnext 2 1"}},
        {150, 0, 1, {"play 3"}},
        {151, 0, 1, {"pause 3"}},
        {152, 0, 1, {"stop 3"}},
        {153, 0, 1, {"prelisten"}},
        {154, 0, 1, {"synchronise"}},
        {160, 0, 1, {"preprev"}},
        {161, 0, 1, {"prenext"}},
        {170, 0, 1, {"monitor 1"}},
        {171, 0, 2, {"monitor 2"}},
        {(int64_t{7} << 32) | 170, 0, 1, {"monitor 1"}},  // only the low 32 bits count
        {107, 0, 0, {}},
        {999, 0, 0, {}},
        {0, 0, 0, {}},
    };
    // Number of actions already checked, so that each case compares only the actions its own call
    // added.
    size_t seen = 0;
    for (const CodeCase& c : cases) {
        EXPECT_EQ(api.ExtEvent(c.wparam, c.lparam), c.result) << c.wparam << " " << c.lparam;
        const Calls all = host.calls();
        EXPECT_EQ(Calls(all.begin() + static_cast<long>(seen), all.end()), c.calls) << c.wparam;
        seen = all.size();
    }
}

TEST_F(WmsApiTest, WindowStateVersionAndPositionEdges) {
    // Code 100 answers the version's digits joined: "3.12a 64Bit" gives 31264, text without digits
    // gives 0, and eleven digits give 0 as well.
    EXPECT_EQ(api.ExtEvent(100, 0), wmsapi::versiondigits(programVersion()));
    EXPECT_GT(api.ExtEvent(100, 0), 0);
    EXPECT_EQ(wmsapi::versiondigits("3.12a 64Bit"), 31264);
    EXPECT_EQ(wmsapi::versiondigits("ohne"), 0);
    EXPECT_EQ(wmsapi::versiondigits("12345678901"), 0);
    host.appstate = 2;
    // Code 104 answers the application state while the window is visible, and 10 once it is
    // hidden.
    EXPECT_EQ(api.ExtEvent(104, 0), 2);
    host.visible = false;
    EXPECT_EQ(api.ExtEvent(104, 0), 10);
    host.rect = {-20, 70000, 70000, 10};
    // Top -20 leaves the high word 0, and 70000 keeps only its low 16 bits, 4464. Code 108 packs
    // 4464 and 10 the same way.
    EXPECT_EQ(api.ExtEvent(106, 0), 70000 & 0xFFFF);
    EXPECT_EQ(api.ExtEvent(108, 0), ((70000 & 0xFFFF) << 16) | 10);
}

TEST_F(WmsApiTest, DeckStatusPacksStatusAndProgressIntoWords) {
    // For lparam 0, deck statuses 1 and 3 form 0x0301 in the high word. Progress 12.5 and 25.5
    // round to the even neighbours 12 and 26 in the low word. Lparam 1 answers status 3 with
    // progress 0.
    host.statuses = {0, 1, 3, 3};
    host.progresses = {0, 12.5, 25.5};
    EXPECT_EQ(api.ExtEvent(136, 0), wmsapi::makeresult(0x0301, (26 << 8) | 12));
    EXPECT_EQ(api.ExtEvent(136, 1), wmsapi::makeresult(3, 0));
    // Status -99 becomes 0xFF9D across the whole high word and -1 becomes 0xFFFF. Lparam 2 answers
    // 0.
    host.statuses = {0, -99, 1, -1};
    EXPECT_EQ(api.ExtEvent(136, 0) >> 16, 0xFF9D | 0x0100);
    EXPECT_EQ(api.ExtEvent(136, 1), wmsapi::makeresult(0xFFFF, 0));
    EXPECT_EQ(api.ExtEvent(136, 2), 0);
}

TEST_F(WmsApiTest, CommandsThatNeedThePlayersAnswerZeroWhenTheyCannotStart) {
    // When the players cannot start, every player command answers 0 and adds no action.
    host.startsucceeds = false;
    for (int64_t code : {120, 125, 131, 134, 150, 152}) {
        EXPECT_EQ(api.ExtEvent(code, 0), 0) << code;
    }
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(WmsApiTest, FadesWithoutAVolumeWarnOrAnswerZero) {
    // Operating volume 0 refuses code 111 and master 0 refuses code 112. With master 1, lparam -1
    // fades to 0 and sets the operating volume to 1, and one warning is shown in all.
    host.operating = 0;
    EXPECT_EQ(api.ExtEvent(111, 0), 0);
    host.master = 0;
    EXPECT_EQ(api.ExtEvent(112, 50), 0);
    host.master = 1;
    EXPECT_EQ(api.ExtEvent(112, -1), 1);
    EXPECT_EQ(host.operating, 1);
    EXPECT_EQ(host.calls(), Calls{"volumefade -1 0 0"});
    EXPECT_EQ(dialogs_.texts().size(), 1u);
}

TEST_F(WmsApiTest, ADisabledMainWindowAnswersZeroExecutesAndTracesNothing) {
    // The trace is shown first, so an empty trace proves that a disabled window also traces
    // nothing.
    api.showtrace();
    host.enabled = false;
    EXPECT_EQ(api.ExtEvent(101, 0), 0);
    EXPECT_EQ(api.ExtEventasynch(101, 0), 0);
    api.befehlexectimer();
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(api.tracelines().empty());
}

TEST_F(WmsApiTest, TraceShowsWordsKeepsTheLastHundredLinesAndEmptiesOnClose) {
    EXPECT_EQ(api.ExtEvent(116, 0), 0);
    EXPECT_TRUE(api.tracelines().empty());  // hidden: nothing traced
    api.showtrace();
    // Wparam -1 prints as 65535 in both halves, and lparam 5 << 16 | 9 = 327689 prints as Hi=5
    // Lo=9.
    api.ExtEvent(-1, (int64_t{5} << 16) | 9);
    const Calls lines = api.tracelines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], ">EXTEVENT: WPARAM=-1 (Hi=65535 Lo=65535) LPARAM=327689 (Hi=5 Lo=9)");
    EXPECT_EQ(lines[1], "< RESULT=0 (Hi=0 Lo=0)");
    api.ExtEvent(106, 0);
    EXPECT_EQ(api.tracelines().back(), "< RESULT=7864360 (Hi=120 Lo=40)");
    int changes = 0;
    api.ontracechanged([&] { ++changes; });
    // Sixty calls add 120 lines. The trace keeps the last 100, and the callback fires once for
    // each line added.
    for (int i = 0; i < 60; ++i) {
        api.ExtEvent(116, 0);
    }
    EXPECT_EQ(api.tracelines().size(), 100u);
    EXPECT_EQ(changes, 120);
    api.closetrace();
    EXPECT_TRUE(api.tracelines().empty());
    EXPECT_FALSE(api.tracevisible());
}

TEST_F(WmsApiTest, AsynchronousMessagesWaitForTheTimerAndOnlyTheLastOneRuns) {
    api.showtrace();
    // Posted codes answer 1 at once and are only traced. The second replaces the first, so the
    // timer plays deck 2 alone, and a second tick finds nothing left to run.
    EXPECT_EQ(api.ExtEventasynch(120, 0), 1);
    EXPECT_EQ(api.ExtEventasynch(123, 0), 1);
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(api.tracelines().back(), "< RESULT=1 (Hi=0 Lo=1)");
    api.befehlexectimer();
    EXPECT_EQ(host.calls(), Calls{"play 2"});
    api.befehlexectimer();
    EXPECT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(api.tracelines().size(), 4u);  // the timer traces nothing
}

TEST_F(WmsApiTest, CommandFileIsReadDeletedAndOpensTheTagEditorOnTheNextTick) {
    // With no file, lparam 2 answers 102 while 0 and 4 answer 100. Lparam 3 reads the data
    // folder's file.
    EXPECT_EQ(api.ExtEvent(900, 2), 102);
    EXPECT_EQ(api.ExtEvent(900, 0), 100);
    EXPECT_EQ(api.ExtEvent(900, 4), 100);
    // Keys and values are trimmed and matched regardless of case. The file is deleted as it is
    // read, and the tag editor opens on the next timer tick and only once.
    writeexec(host.data, "[do]\ncmd= tagedit \nCMDPAR=  /musik/Lied ä.mp3 \n");
    EXPECT_EQ(api.ExtEvent(900, 3), 1);
    EXPECT_FALSE(fs::exists(host.data + "/EXEC.INI"));
    EXPECT_TRUE(host.calls().empty());
    api.befehlexectimer();
    EXPECT_EQ(host.calls(), Calls{"tagedit /musik/Lied ä.mp3"});
    api.befehlexectimer();
    EXPECT_EQ(host.calls().size(), 1u);
}

TEST_F(WmsApiTest, CommandFileInTheStartPathAndUnknownOrEmptyRequests) {
    // Lparam 1 reads the start folder. An empty CMDPAR and an unknown command are read and answer
    // 1 but run nothing. A directory named EXEC.INI answers 102 like a missing file.
    writeexec(host.start, "[DO]\nCMD=TAGEDIT\nCMDPAR=\n");
    EXPECT_EQ(api.ExtEvent(900, 1), 1);
    api.befehlexectimer();
    writeexec(host.data, "[DO]\nCMD=FORMAT\nCMDPAR=/\n");
    EXPECT_EQ(api.ExtEvent(900, 2), 1);
    api.befehlexectimer();
    EXPECT_TRUE(host.calls().empty());
    fs::create_directory(host.data + "/EXEC.INI");
    EXPECT_EQ(api.ExtEvent(900, 2), 102);
}

TEST_F(WmsApiTest, TagEditRequestsForNamesThatCannotBeMeantAreRefusedWithAMessage) {
    // 4095 characters in all; one more is refused as too long.
    const std::string longest = "/" + std::string(4094, 'a');  // the longest path Linux opens
    const struct {
        std::string exec;
        Calls calls;
        std::vector<std::string> messages;
    } cases[] = {
        {"[DO]\nCMD=TAGEDIT\nCMDPAR=" + longest + "\n", {"tagedit " + longest}, {}},
        {"[DO]\nCMD=TAGEDIT\nCMDPAR=" + longest + "b\n", {}, {std::string(wmsapi::kNameTooLong)}},
        // A line break in the name cut it: the rest is a line of its own.
        {"[DO]\nCMD=TAGEDIT\nCMDPAR=/musik/Lied\n ä.mp3\n",
         {},
         {std::string(wmsapi::kNameWithLineBreak)}},
        {"[DO]\r\nCMD=TAGEDIT\r\nCMDPAR=/musik/Lied\rä.mp3\r\n",
         {},
         {std::string(wmsapi::kNameWithLineBreak)}},
        {"[DO]\nCMD=TAGEDIT\nCMDPAR=/musik/Lied.mp3\n; Notiz\n\n[Sonst]\nx\n",
         {"tagedit /musik/Lied.mp3"},
         {}},
    };
    // Each case compares only the actions it added and the messages shown since the clear.
    for (const auto& c : cases) {
        const size_t seen = host.calls().size();
        dialogs_.shown.clear();
        writeexec(host.data, c.exec);
        EXPECT_EQ(api.ExtEvent(900, 2), 1);
        api.befehlexectimer();
        const Calls calls = host.calls();
        EXPECT_EQ(Calls(calls.begin() + static_cast<long>(seen), calls.end()), c.calls)
            << c.exec.substr(0, 60);
        EXPECT_EQ(dialogs_.texts(), c.messages) << c.exec.substr(0, 60);
    }
}

// In a child process, so that only this request counts.
TEST_F(WmsApiTest, AMegabyteNameIsRefusedWithinBoundedMemory) {
    writeexec(host.data, "[DO]\nCMD=TAGEDIT\nCMDPAR=/" + std::string(1 << 20, 'a') + "\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const bool read = api.ExtEvent(900, 2) == 1;
        api.befehlexectimer();
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const bool refused =
            host.calls().empty() &&
            dialogs_.texts() == std::vector<std::string>{std::string(wmsapi::kNameTooLong)};
        // ru_maxrss is in kilobytes on Linux, so the peak may grow by less than 50 MB while a 1 MB
        // name is read.
        const bool bounded = after.ru_maxrss - before.ru_maxrss < 50 * 1024;  // kB
        // _exit ends the child without running TearDown or destructors, so the child neither
        // removes the directory nor tears down state the parent still uses.
        _exit((read ? 0 : 1) | (refused ? 0 : 2) | (bounded ? 0 : 4));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not read, 2: not refused, 4: memory grew";
}

}  // namespace
}  // namespace pk
