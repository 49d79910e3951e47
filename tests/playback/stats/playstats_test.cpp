// Play statistics in the index row and the play log file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/datetime.h"
#include "playback/stats/playstats_unit.h"
#include "search_test_util.h"

namespace {

using namespace searchtest;

// Reads the whole file as raw bytes, so the encoding and the CRLF line ends can be compared
// exactly.
std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Playstats : public SearchTest {
  protected:
    // Three rows: a numeric play count of 12, a count that is not a number, and a CUE row whose
    // column 3 is then emptied. A fixed parsed time makes the stamps predictable.
    void SetUp() override {
        SearchTest::SetUp();
        ASSERT_TRUE(
            buildIndex(index, dir.path(), "ps",
                       {{"Nena - 99 Luftballons", "/m/nena.mp3", {{pk::msf_playcount, "12"}}},
                        {"Kraftwerk", "/m/kw.mp3", {{pk::msf_playcount, "abc"}}},
                        {"Sheet [CUE]", "/m/s.cue", {}}}));
        dbrowdata row;  // a CUE sheet row has no metadata at all
        ASSERT_TRUE(index.db_getrow(2, row));
        row[3] = "";
        ASSERT_TRUE(index.db_updaterow(2, row));
        when = *pk::parseDateTime("03.04.2024 21:05:09");
    }
    // Reads one subfield out of column 3 of row r.
    std::string sub(int64_t r, pk::mediasubfield f) {
        return pk::TDbDynGrid::getsubfield(index.getcell(3, r), f);
    }
    using dbrowdata = pk::dbrowdata;

    pk::TDbDynGrid index{"Backupgrid"};
    pk::SystemTime when;
};

// Row id 0 raises 12 to 13 and stamps the date. An empty id finds the row by its path, and the
// count "abc" restarts at 1. The CUE row with no metadata gets count 1 and the date.
TEST_F(Playstats, CountsAndDatesTheRow) {
    const pk::RPlaylogEinst aus{};
    EXPECT_TRUE(pk::recordplay(index, "Nena", "/m/nena.mp3", "0", aus, when));
    EXPECT_EQ(sub(0, pk::msf_playcount), "13");
    EXPECT_EQ(sub(0, pk::msf_lastplayed), "03.04.2024 21:05:09");
    EXPECT_TRUE(pk::recordplay(index, "Kraftwerk", "/m/kw.mp3", "", aus, when));  // by its path
    EXPECT_EQ(sub(1, pk::msf_playcount), "1");
    EXPECT_TRUE(pk::recordplay(index, "Sheet", "/m/s.cue", "2", aus, when));
    EXPECT_EQ(sub(2, pk::msf_playcount), "1");
    EXPECT_EQ(sub(2, pk::msf_lastplayed), "03.04.2024 21:05:09");
    // Unknown paths and row ids 7 and -1 still return true, change no row and show no dialog.
    EXPECT_TRUE(pk::recordplay(index, "x", "/m/fehlt.mp3", "", aus, when));
    EXPECT_TRUE(pk::recordplay(index, "x", "/m/fehlt.mp3", "7", aus, when));
    EXPECT_TRUE(pk::recordplay(index, "x", "/m/fehlt.mp3", "-1", aus, when));
    EXPECT_EQ(sub(0, pk::msf_playcount), "13");
    EXPECT_TRUE(texts().empty());
}

// The header is written only once, and each play adds one CRLF-ended line. The non-ASCII title is
// written as one byte per character.
TEST_F(Playstats, LogFileHeaderOnceThenOneLinePerPlay) {
    const pk::RPlaylogEinst log{true, dir.file("play.log"), "3.01a 64Bit"};
    EXPECT_TRUE(pk::recordplay(index, "Grüße", "/m/fehlt.mp3", "", log, when));
    EXPECT_TRUE(pk::recordplay(index, "Nena", "/m/nena.mp3", "0", log, when));
    EXPECT_EQ(readBytes(dir.file("play.log")),
              "\r\nLogdatei - Plattenkiste Ver. 3.01a 64Bit\r\n\r\n"
              "03.04.2024 21:05:09> Gr\xFC\xDF"
              "e (/m/fehlt.mp3)\r\n"
              "03.04.2024 21:05:09> Nena (/m/nena.mp3)\r\n");
}

// The log folder does not exist, so the call returns false and gives one warning with the prefix.
// The row count still goes from 12 to 13.
TEST_F(Playstats, LogErrorsAreOneWarningAndTheCountStays) {
    const pk::RPlaylogEinst log{true, dir.file("fehlt/play.log"), "1"};
    EXPECT_FALSE(pk::recordplay(index, "Nena", "/m/nena.mp3", "0", log, when));
    EXPECT_EQ(sub(0, pk::msf_playcount), "13");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].rfind("Fehler in Log/Statistikfunktion: ", 0), 0u) << texts()[0];
}

}  // namespace
