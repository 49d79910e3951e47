// End to end: every failure of a pkctl command exits non-zero and says why on standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/winmsg/winmsg_server.h"
#include "tests/support/pkctl_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pk::test::pkctl;
using pk::test::TempDir;
using pk::test::writeBytes;

// Wraps the text in single quotes for the shell. The text must not itself contain a single quote.
std::string q(const std::string& text) {
    return "'" + text + "'";
}

class PkctlFailures : public ::testing::Test {
  protected:
    // Each test gets an index named Musik, backed by an empty file, so index commands find it.
    void SetUp() override {
        fs::create_directories(dir.path() + "data/index");
        writeBytes(dir.file("data/index/Musik.db"), "");
    }
    // `dir.path()` is joined to "data" without a separator, as in `SetUp`.
    std::string dp() const { return "--data-path " + q(dir.path() + "data") + " "; }

    TempDir dir{"pkfail"};
};

// One failing command, with the phrase that its standard error must contain.
struct RFailure {
    const char* name;
    std::string command;  // arguments after pkctl, quoted for the shell
    const char* says;     // part of what standard error must hold
};

TEST_F(PkctlFailures, EveryFailureSaysWhyOnStandardError) {
    // The index configuration is a folder: nothing can be read from or saved over it.
    fs::create_directories(dir.file("data/index/Kaputt.ini/x"));
    // The tab inside the folder name triggers the control-character refusal.
    fs::create_directories(dir.path() + "Tab\tOrdner");
    // An empty Kaputt.db makes the index Kaputt exist while its configuration is a folder.
    writeBytes(dir.file("data/index/Kaputt.db"), "");
    // The first case removes APPDATA and ALLUSERSPROFILE and points XDG_DATA_HOME below /dev/null,
    // where no folder can exist.
    const RFailure cases[] = {
        {"no data folder",
         "env -u APPDATA -u ALLUSERSPROFILE XDG_DATA_HOME=/dev/null/x " + std::string(PKCTL_PATH) +
             " index list",
         "Datenordner"},
        {"adjustment not saved",
         std::string(PKCTL_PATH) + " " + dp() + "index adjust Kaputt --type 1",
         "Laufzeitanpassung"},
        {"path not adjusted", std::string(PKCTL_PATH) + " " + dp() + "index adjust Musik --path ''",
         "Pfad nicht angepasst"},
        {"index of a missing folder",
         std::string(PKCTL_PATH) + " " + dp() + "index create Neu " + q(dir.file("fehlt")),
         "existiert nicht"},
        {"index of a folder with a tab in its name",
         std::string(PKCTL_PATH) + " " + dp() + "index create Neu " + q(dir.path() + "Tab\tOrdner"),
         "Steuerzeichen"},
        {"unreadable tag",
         std::string(PKCTL_PATH) + " tags show " +
             q(std::string(PK_TEST_DATA) + "/mp3/stream_99bytes.mp3"),
         "(loadfromfileid3v2)"},
        {"stream of a missing file",
         std::string(PKCTL_PATH) + " stream " + q(dir.file("fehlt.mp3")), "nicht gefunden"},
        {"no such playlist row", std::string(PKCTL_PATH) + " " + dp() + "playlist remove 5",
         "Zeile 5"},
    };
    // Every case runs through the shell. On failure, its name and the captured standard error are
    // printed.
    for (const RFailure& c : cases) {
        const pk::test::RRun run = pk::test::runShell(c.command);
        EXPECT_NE(run.status, 0) << c.name;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
    }
}

// A window that is registered but never serves its messages, like a hung program.
TEST(PkctlWintext, ASilentWindowIsAFailureNotAnEmptyText) {
    // A private runtime folder keeps the registered class away from other programs. It is set
    // before registering and before pkctl starts, so both use the same folder.
    TempDir runtime("pkbus");
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    // A handler is needed to create the server; the test expects pkctl to report no answer, not
    // this handler's zero.
    struct Silent : pk::winmsg::WindowHandler {
        int64_t onSend(uint32_t, int64_t, int64_t) override { return 0; }
    } handler;
    pk::winmsg::WindowServer server(handler);
    std::string error;
    // Registration must succeed, otherwise the failure would come from a missing class instead of
    // a silent one.
    ASSERT_TRUE(server.registerClass("PkStumm", error)) << error;
    const pk::test::RRun run = pkctl("wintext PkStumm");
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
    // Standard output stays empty and the whole message, ending in a line break, goes to standard
    // error.
    EXPECT_EQ(run.err, "Das Fenster der Klasse 'PkStumm' hat nicht geantwortet.\n");
}

}  // namespace
