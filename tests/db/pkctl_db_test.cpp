// End to end: the built pkctl binary on a table file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "db_test_util.h"
#include "tests/support/pkctl_run.h"

namespace {

using Result = pk::test::RRun;
using pk::test::pkctl;

TEST(PkctlDb, CreateAddUpdateDeleteInfoDump) {
    dbtest::TempDir dir;
    // Single quotes keep the non-ASCII path together as one argument in the command string.
    const std::string file = "'" + dir.file("Plattenküche.db") + "'";
    EXPECT_EQ(pkctl("db create " + file + " --columns 2 --keep 10 --type '#mediaindex'").status, 0);
    // add prints the index of the new row.
    EXPECT_EQ(pkctl("db add " + file + " eins /a").out, "0\n");
    EXPECT_EQ(pkctl("db add " + file + " zwei /b").out, "1\n");
    EXPECT_EQ(pkctl("db update " + file + " 0 EINS /a").status,
              0);                                            // same length: own slot is too short
    EXPECT_EQ(pkctl("db delete " + file + " 0").status, 0);  // row 0 is "zwei" now (file order)
    Result info = pkctl("db info " + file);
    EXPECT_EQ(info.status, 0);
    // Three record slots in all: one active and two free, the slot the update moved away from and
    // the deleted one.
    EXPECT_NE(info.out.find("DC: 0000000003\n"), std::string::npos) << info.out;
    // --keep 10 shows up as 10 index settings, and the type is stored upper-cased.
    EXPECT_NE(info.out.find("Indexeinstellungen: 10\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Contenttype: #MEDIAINDEX\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Datensaetze aktiv: 1\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Freie Plaetze: 2\n"), std::string::npos) << info.out;
    Result dump = pkctl("db dump " + file + " --json");
    EXPECT_EQ(dump.status, 0);
    EXPECT_NE(dump.out.find("\"EINS\""), std::string::npos) << dump.out;
    EXPECT_EQ(dump.out.find("zwei"), std::string::npos) << dump.out;
    // The name in the row info is the file's base name, lower-cased and without its extension.
    EXPECT_NE(dump.out.find("\"info\": \"N\\tplattenküche\\t0000000001\\t0\\t"), std::string::npos)
        << dump.out;
}

TEST(PkctlDb, FailuresGiveNonZeroStatus) {
    dbtest::TempDir dir;
    const std::string file = dir.file("t.db");
    EXPECT_EQ(pkctl("db create " + file + " --columns 2 --keep 10").status, 0);
    // Creating over an existing file needs --yes. After the one-column re-create, adding two
    // values fails.
    EXPECT_NE(pkctl("db create " + file + " --columns 2 --keep 10").status,
              0);  // exists, not confirmed
    EXPECT_EQ(pkctl("--yes db create " + file + " --columns 1 --keep 1").status, 0);
    EXPECT_NE(pkctl("db add " + file + " a b").status, 0);
    // Deleting row 7 of an empty table, reading info of a missing file and creating a name without
    // ".db" all exit non-zero.
    EXPECT_NE(pkctl("db delete " + file + " 7").status, 0);
    EXPECT_NE(pkctl("db info " + dir.file("fehlt.db")).status, 0);
    EXPECT_NE(pkctl("db create " + dir.file("x.txt") + " --columns 1 --keep 1").status, 0);
}

// Reading commands never convert: a file whose revision byte reads "B" stays as it is, and a
// writer's conversion that fails leaves it as it was, too.
TEST(PkctlDb, FileOfAnOldRevisionThatCannotBeConvertedStaysAsItIs) {
    dbtest::TempDir dir;
    const std::string file = dir.file("alt.db");
    std::string bytes = dbtest::readBytes(std::string(PK_TEST_DATA) + "/db/media_index.db");
    // The same byte-15 patch as the import test: a readable file that claims revision B.
    bytes[15] = 'B';
    dbtest::writeBytes(file, bytes);
    EXPECT_NE(pkctl("db dump '" + file + "'").status, 0);
    EXPECT_NE(pkctl("db info '" + file + "'").status, 0);
    EXPECT_NE(pkctl("db add '" + file + "' a b c d").status, 0);
    EXPECT_EQ(dbtest::readBytes(file), bytes);
    // Exactly one entry in the folder, so neither a backup nor a work file was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
