/*
 * Tests the probe-file write test, the per-user and all-users data path bases taken from
 * environment variables, and how resolveDataPath picks, skips or creates a candidate folder below
 * those bases. EnvGuard records the named variables when it is built and puts them back when it is
 * destroyed, so tests can set and unset them freely. TempFolder gives each test a folder of its
 * own. The fixture creates two bases, a and b, before each test and records the dialogs it shows,
 * so warnings can be checked.
 */
#include "platform/datapath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/scripted_dialogs.h"
#include "tests/platform_os/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Saves and restores the environment variables a test changes.
class EnvGuard {
  public:
    // saved_ keeps one entry per name, in the same order, and distinguishes an unset variable
    // (nullopt) from one that is set.
    explicit EnvGuard(std::vector<std::string> names) : names_(std::move(names)) {
        for (const auto& n : names_) {
            const char* v = getenv(n.c_str());
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    // Variables that had a value get it back; variables that were unset are removed again.
    ~EnvGuard() {
        for (size_t i = 0; i < names_.size(); ++i) {
            if (saved_[i])
                setenv(names_[i].c_str(), saved_[i]->c_str(), 1);
            else
                unsetenv(names_[i].c_str());
        }
    }

  private:
    std::vector<std::string> names_;
    std::vector<std::optional<std::string>> saved_;
};

// A folder holding a directory named like the probe file: the write test cannot create it,
// even for root, so it stands in for a read-only folder.
void makeUnwritable(const std::string& folder) {
    fs::create_directories(folder + "/schreibtest.debug");
}

TEST(WriteTest, CreatesAndRemovesTheProbeFile) {
    pktest::TempFolder dir;
    EXPECT_TRUE(pk::writeTest(dir.path() + "/"));
    // After a successful test, the probe file is gone.
    EXPECT_FALSE(fs::exists(dir.sub("schreibtest.debug")));
    // A folder that does not exist fails the write test.
    EXPECT_FALSE(pk::writeTest(dir.sub("fehlt/")));
    makeUnwritable(dir.path());
    EXPECT_FALSE(pk::writeTest(dir.path() + "/"));
}

TEST(DataPath, BasesComeFromTheWindowsVariablesWhenEitherIsSet) {
    pktest::TempFolder dir;
    EnvGuard env({"APPDATA", "ALLUSERSPROFILE", "XDG_DATA_HOME"});
    unsetenv("APPDATA");
    setenv("ALLUSERSPROFILE", (dir.path() + "/").c_str(), 1);
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // When ALLUSERSPROFILE is set, XDG_DATA_HOME is ignored, so perUser stays empty while APPDATA
    // is unset. The trailing slash given to ALLUSERSPROFILE is not in the result.
    auto bases = pk::dataPathBases();
    EXPECT_EQ(bases.perUser, "");
    EXPECT_EQ(bases.allUsers, dir.path());
    setenv("APPDATA", dir.sub("gibtsnicht").c_str(), 1);
    EXPECT_EQ(pk::dataPathBases().perUser, "");  // not an existing folder
}

TEST(DataPath, WithoutWindowsVariablesBaseAIsXdgDataHome) {
    pktest::TempFolder dir;
    EnvGuard env({"APPDATA", "ALLUSERSPROFILE", "XDG_DATA_HOME", "HOME"});
    unsetenv("APPDATA");
    unsetenv("ALLUSERSPROFILE");
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(pk::dataPathBases().perUser, dir.path());
    EXPECT_EQ(pk::dataPathBases().allUsers, "");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", dir.path().c_str(), 1);
    // With XDG_DATA_HOME unset, the base falls back to HOME/.local/share.
    fs::create_directories(dir.sub(".local/share"));
    EXPECT_EQ(pk::dataPathBases().perUser, dir.sub(".local/share"));
}

// A new account has no data home yet: it is made, missing parents included, for the owner only.
TEST(DataPath, MissingDataHomeIsMadeForTheOwnerOnly) {
    pktest::TempFolder dir;
    EnvGuard env({"APPDATA", "ALLUSERSPROFILE", "XDG_DATA_HOME", "HOME"});
    unsetenv("APPDATA");
    unsetenv("ALLUSERSPROFILE");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", dir.sub("home").c_str(), 1);
    EXPECT_EQ(pk::dataPathBases().perUser, dir.sub("home/.local/share"));
    for (const char* folder : {"home", "home/.local", "home/.local/share"}) {
        // Every level created, from home down to share, gets owner-only permissions.
        EXPECT_EQ(fs::status(dir.sub(folder)).permissions(), fs::perms::owner_all) << folder;
    }
    setenv("HOME", dir.sub("home/.local/share/x").c_str(), 1);
    std::ofstream(dir.sub("home/.local/share/x")) << "x";  // a home that is a file
    // A HOME path that is a regular file yields no per-user base.
    EXPECT_EQ(pk::dataPathBases().perUser, "");
}

struct DataPathFixture : ::testing::Test {
    pktest::TempFolder dir;
    pk::ScriptedDialogs dialogs;
    // Declared after dialogs, so it is built after it and destroyed before it.
    pk::ScopedDialogs scope{dialogs};
    // dir is declared above, so it exists when a and b are built from it.
    std::string a = dir.sub("user");
    std::string b = dir.sub("alle Benutzer");
    void SetUp() override {
        fs::create_directories(a);
        fs::create_directories(b);
    }
    // Below base b the candidate has an extra Anwendungsdaten level; below a it is just a +
    // "/Plattenkiste".
    std::string candidateB() const { return b + "/Anwendungsdaten/Plattenkiste"; }
};

TEST_F(DataPathFixture, ExistingCandidateAWinsOverB) {
    fs::create_directories(a + "/Plattenkiste");
    fs::create_directories(candidateB());
    EXPECT_EQ(pk::resolveDataPath({a, b}, "Plattenkiste", false), a + "/Plattenkiste");
}

TEST_F(DataPathFixture, UnwritableCandidateIsSkippedForTheNext) {
    fs::create_directories(a + "/Plattenkiste");
    makeUnwritable(a + "/Plattenkiste");
    fs::create_directories(candidateB());
    EXPECT_EQ(pk::resolveDataPath({a, b}, "Plattenkiste", false), candidateB());
}

TEST_F(DataPathFixture, CreatesCandidateOnlyWhenAsked) {
    // Neither candidate exists and creation was not asked for, so the result is empty.
    EXPECT_EQ(pk::resolveDataPath({a, b}, "Plattenkiste", false), "");
    // An empty base is skipped, so B is created.
    EXPECT_EQ(pk::resolveDataPath({"", b}, "Plattenkiste", true), candidateB());
    EXPECT_TRUE(fs::is_directory(candidateB()));
    // Since B now exists, it is taken instead of creating A.
    EXPECT_EQ(pk::resolveDataPath({a, b}, "Plattenkiste", true), candidateB());  // B exists
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(DataPathFixture, CreateFailureWarnsAndFallsBackToB) {
    // A file where the candidate's folder should go makes creating it fail.
    std::ofstream(a + "/Plattenkiste") << "x";
    EXPECT_EQ(pk::resolveDataPath({a, b}, "Plattenkiste", true), candidateB());
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0],
              a + "/Plattenkiste\n\rFehler: Verzeichnisstuktur konnte nicht angelegt werden!");
    EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Warning);
}

TEST_F(DataPathFixture, UnwritableBasesGiveEmptyResult) {
    makeUnwritable(a);
    makeUnwritable(b);
    EXPECT_EQ(pk::resolveDataPath({a, b}, "Plattenkiste", true), "");
    // Empty bases give an empty result as well.
    EXPECT_EQ(pk::resolveDataPath({"", ""}, "Plattenkiste", true), "");
}

}  // namespace
