// End to end: pkctl search, albums and export only read the configuration. The INI file keeps
// every byte (no start counted, nothing rewritten) and a missing one is not made.
#include <gtest/gtest.h>

#include <filesystem>

#include "search_test_util.h"
#include "settings/konfig.h"
#include "tests/support/pkctl_run.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace searchtest;
using pk::test::pkctl;
using pk::test::readBytes;

std::string data(const std::string& relative) {
    return std::string(PK_TEST_DATA) + "/" + relative;
}

class PkctlKonfig : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        std::filesystem::create_directories(dir.path() + "index");
        pk::TDbDynGrid grid("writer");
        ASSERT_TRUE(buildIndex(grid, dir.path() + "index/", "Musik",
                               {{"The Beatles - Help", data("mp3/stream_cbr128_v1.mp3"), {}}}));
        grid.db_done();
        ASSERT_TRUE(buildIndex(grid, dir.path() + "index/", "Zweite",
                               {{"Beatles - Let It Be", data("mp3/stream_cbr64_v1.mp3"), {}}}));
        grid.db_done();
        env.dataPath = dir.path().substr(0, dir.path().size() - 1);
    }
    std::string ini() const { return pk::konfigIniPath(env.dataPath); }
    std::string run(const std::string& args) { return "--data-path '" + dir.path() + "' " + args; }

    pk::RKonfigEnv env;
};

TEST_F(PkctlKonfig, SearchAndExportLeaveTheIniFileAsItIs) {
    pk::RKonfig k = pk::defaultKonfig(env);
    k.SUCHEINALLENLISTEN = true;
    k.Suchverfahren = U'u';
    ASSERT_TRUE(pk::saveKonfig(env, k));
    const std::string before = readBytes(ini());
    ASSERT_FALSE(before.empty());
    // The settings are read: all indexes, every word ("be" needs an occurrence of its own).
    const pk::test::RRun hits = pkctl(run("search 'beatles be'"));
    EXPECT_EQ(hits.status, 0);
    EXPECT_EQ(hits.out.substr(0, hits.out.find('\t')), "Beatles - Let It Be");
    EXPECT_EQ(pkctl(run("albums '*'")).status, 0);
    EXPECT_EQ(pkctl(run("export --format text '" + dir.file("liste.txt") + "'")).status, 0);
    EXPECT_EQ(readBytes(ini()), before);
}

TEST_F(PkctlKonfig, NoIniFileIsMade) {
    EXPECT_EQ(pkctl(run("search --index Musik beatles")).status, 0);
    EXPECT_EQ(pkctl(run("export --index Musik --format m3u '" + dir.file("l.m3u") + "'")).status,
              0);
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

}  // namespace
