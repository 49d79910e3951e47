// End to end: the built pkctl exports a search result and marks rows from a list file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/encodings.h"
#include "tests/search/export/resultlist_fixture.h"
#include "tests/support/pkctl_run.h"

namespace {

// Runs the built pkctl program against a data folder holding one index, "Musik", of three Windows
// paths, and checks its exit status, standard output and the files it writes. pkctl() prefixes
// every command with --data-path for that folder and keeps the result of the last run. out() and
// last.err therefore always refer to the most recent call. The export test answers the overwrite
// question with --yes and --no; the mark-import tests read list files from the test data folder.
class PkctlExport : public exporttest::ResultListTest {
  protected:
    void SetUp() override {
        ResultListTest::SetUp();
        // The index is built in the index subfolder of the data path.
        std::filesystem::create_directories(dir.path() + "index");
        pk::TDbDynGrid writer("writer");
        ASSERT_TRUE(searchtest::buildIndex(
            writer, dir.path() + "index/", "Musik",
            {{"Die Ärzte - Männer sind Schweine", "E:\\Musik\\Ärzte\\01 Männer.mp3", {}},
             {"Queen - Bohemian Rhapsody", "E:\\Musik\\Queen\\Bohemian Rhapsody.mp3", {}},
             {"Beatles - Help", "E:\\Musik\\Beatles\\Help.mp3", {}}}));
    }
    // Exit status of pkctl; its standard output goes to out().
    int pkctl(const std::string& args) {
        // Paths are wrapped in single quotes throughout, so spaces in them survive the command
        // line.
        last = pk::test::pkctl("--data-path '" + dir.path() + "' " + args);
        return last.status;
    }
    const std::string& out() const { return last.out; }
    pk::test::RRun last;
};

TEST_F(PkctlExport, M3uWithConversionsAndNoOverwriteWithoutYes) {
    const std::string file = dir.file("liste.m3u");
    // The term 'e' occurs in all three titles, so every row is exported, with drive and slash
    // conversion applied to each path.
    ASSERT_EQ(pkctl("export --index Musik --format m3u --term 'e' --drive-to '\\\\nas\\share' "
                    "--backslash-to-slash '" +
                    file + "'"),
              0);
    EXPECT_EQ(readFile(file),
              pk::utf8ToCp1252("#EXTM3U\r\n//nas/share/Musik/Ärzte/01 Männer.mp3\r\n"
                               "//nas/share/Musik/Queen/Bohemian Rhapsody.mp3\r\n"
                               "//nas/share/Musik/Beatles/Help.mp3\r\n"));
    // With --no the overwrite is declined: pkctl exits with 1 and the m3u file stays.
    EXPECT_EQ(pkctl("--no export --index Musik --format data '" + file + "'"), 1);
    EXPECT_TRUE(readFile(file).starts_with("#EXTM3U"));
    // With --yes the file is replaced; the Queen row ends in an empty information field before
    // CRLF.
    EXPECT_EQ(pkctl("--yes export --index Musik --format data --term queen '" + file + "'"), 0);
    EXPECT_TRUE(readFile(file).ends_with(
        "|E:\\Musik\\Queen\\Bohemian Rhapsody.mp3|Queen - Bohemian Rhapsody|\r\n"));
}

TEST_F(PkctlExport, MarkImportPrintsTheCounts) {
    const std::string list = std::string(PK_TEST_DATA) + "/markimport/bpm_ansi.lst";
    // The INI names Musik as the current index, which is used when --index is not given.
    const std::string ini = "[KONFIG]\r\nAKTUELL=Musik\r\n";
    writeFile(dir.file("Plattenkiste.INI"), ini);
    ASSERT_EQ(pkctl("mark-import --report '" + list + "'"), 0);  // the selected index
    EXPECT_EQ(readFile(dir.file("Plattenkiste.INI")), ini);      // read, never rewritten
    EXPECT_EQ(out(), "gefunden: 2\nnicht gefunden: 1\nZeilen: 4\nmarkiert: 2\nGespeichert als " +
                         dir.file("markierungsimport.txt") + "\n");
    ASSERT_EQ(pkctl("mark-import --index Musik --by title --also-missing --entries "
                    "--preset excel '" +
                    std::string(PK_TEST_DATA) + "/markimport/excel_unicode.txt'"),
              0);
    // Matching by title with the Excel preset reads a different list file, which still gives two
    // found rows and one missing; --entries then lists the missing entry by name.
    EXPECT_TRUE(out().starts_with("gefunden: 2\nnicht gefunden: 1\nZeilen: 3\nmarkiert: 2\n"));
    EXPECT_NE(out().find("nicht gefunden im aktuellen Suchergebnis:\n  Niemand Nicht da\n"),
              std::string::npos);
    // A missing list file and an unknown index each end with exit status 1.
    EXPECT_EQ(pkctl("mark-import --index Musik '" + dir.file("fehlt.lst") + "'"), 1);
    EXPECT_EQ(pkctl("mark-import --index Fehlt '" + list + "'"), 1);
}

TEST_F(PkctlExport, MarkImportReportThatCannotBeWrittenFails) {
    const std::string list = std::string(PK_TEST_DATA) + "/markimport/bpm_ansi.lst";
    // A folder with a child stands where the report would go, so the report cannot be written.
    std::filesystem::create_directories(dir.file("markierungsimport.txt/belegt"));
    EXPECT_EQ(pkctl("mark-import --index Musik --report '" + list + "'"), 1);
    // The error output names the report file, and the saved line is not printed.
    EXPECT_NE(last.err.find("markierungsimport.txt"), std::string::npos) << last.err;
    EXPECT_EQ(out().find("Gespeichert als"), std::string::npos);
}

}  // namespace
