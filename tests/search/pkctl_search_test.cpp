// End to end: the built pkctl searches an index in its data folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "search_test_util.h"
#include "tests/support/pkctl_run.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace searchtest;
using pk::msf_album;
using pk::msf_duration;
using pk::msf_genre;
using pk::msf_groups;
using pk::msf_playcount;
using pk::msf_rating;
using pk::msf_year;

using Result = pk::test::RRun;
using pk::test::pkctl;

// Absolute path of a file in the shipped test data.
std::string data(const std::string& relative) {
    return std::string(PK_TEST_DATA) + "/" + relative;
}

class PkctlSearch : public SearchTest {
  protected:
    // Builds two indexes in the same folder: "Musik" with three rows and "Zweite" with one. One
    // grid builds both, with db_done called after each build.
    void SetUp() override {
        SearchTest::SetUp();
        std::filesystem::create_directories(dir.path() + "index");
        pk::TDbDynGrid grid("writer");
        ASSERT_TRUE(buildIndex(grid, dir.path() + "index/", "Musik", musik()));
        grid.db_done();
        ASSERT_TRUE(buildIndex(grid, dir.path() + "index/", "Zweite",
                               {{"Beatles - Let It Be", data("mp3/stream_cbr64_v1.mp3"), {}}}));
        grid.db_done();
    }
    // Row 1 has no rating or group, and row 2 has only a year, so their info texts show the
    // fallbacks "unbew." and "- -".
    static std::vector<Row> musik() {
        return {{"The Beatles - Help",
                 data("mp3/stream_cbr128_v1.mp3"),
                 {{msf_album, "Help!"},
                  {msf_duration, "02:18"},
                  {msf_genre, "Rock"},
                  {msf_rating, "5"},
                  {msf_groups, "Party/Oldies"},
                  {msf_year, "1965"},
                  {msf_playcount, "3"}}},
                {"Grüße aus Köln",
                 data("ogg/Grüße aus Köln.ogg"),
                 {{msf_album, "Die Bestie"}, {msf_genre, "Punk"}, {msf_year, "1982"}}},
                {"beatles tribute", data("wav/real_info_ffmpeg.wav"), {{msf_year, "19850"}}}};
    }
    // Every command gets the temporary folder as its data path.
    std::string run(const std::string& args) { return "--data-path '" + dir.path() + "' " + args; }
};

// Each plain output line is display, info and path, separated by tabs, in grid order. Rating 5
// shows as five stars. Method n still finds "Grüße aus Köln" from the misspelled "kölm", and its
// JSON ref is 1.
TEST_F(PkctlSearch, HitsInGridOrderWithInformation) {
    Result r = pkctl(run("search --index Musik beatles"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "The Beatles - Help\tMP3¿02:18¿* * * * * ¿Party/Oldies\t" +
                         data("mp3/stream_cbr128_v1.mp3") + "\nbeatles tribute\tWAV¿¿unbew.¿- -\t" +
                         data("wav/real_info_ffmpeg.wav") + "\n");
    r = pkctl(run("search --index Musik --method n --json 'grüße aus kölm'"));
    ASSERT_EQ(r.status, 0);
    nlohmann::json hit = nlohmann::json::parse(r.out);
    EXPECT_EQ(hit["ref"], 1);
    EXPECT_EQ(hit["display"], "Grüße aus Köln");
    EXPECT_EQ(hit["info"], "OGG¿¿unbew.¿- -");
    EXPECT_EQ(hit["path"], data("ogg/Grüße aus Köln.ogg"));
}

// A search never converts: an index whose revision byte reads "B" stays as it is, under its
// name and in the list.
TEST_F(PkctlSearch, IndexOfAnOldRevisionStaysInPlace) {
    // The search of this index must fail, and the file must stay byte for byte the same. The index
    // stays listed, and the other index still searches.
    const std::string file = dir.path() + "index/Zweite.db";
    std::string bytes = pk::test::readBytes(file);
    bytes[15] = 'B';
    pk::test::writeBytes(file, bytes);
    EXPECT_NE(pkctl(run("search --index Zweite beatles")).status, 0);
    EXPECT_EQ(pk::test::readBytes(file), bytes);
    EXPECT_EQ(pkctl(run("index list")).out, "Musik\nZweite\n");
    EXPECT_EQ(pkctl(run("search --index Musik beatles")).status, 0);
}

// Row 0 holds Latin-1 bytes. Its JSON path shows replacement characters, and the exact bytes go
// into the base64 fields. Row 1 is valid UTF-8 and has no base64 fields. Plain output writes a
// note on stderr for the bad row.
TEST_F(PkctlSearch, NamesThatAreNotUtf8ComeOutExactlyInJsonAndAreNamedInPlainOutput) {
    // A Latin-1 file name: the index file holds its bytes, loading shows U+FFFD for them.
    pk::TDbDynGrid grid("latin");
    ASSERT_TRUE(buildIndex(
        grid, dir.path() + "index/", "Latin",
        {{"Caf\xE9 del Mar", "/musik/caf\xE9.mp3", {}}, {"Grüße", "/musik/grüße.mp3", {}}}));
    grid.db_done();
    Result json = pkctl(run("search --index Latin --json '*'"));
    ASSERT_EQ(json.status, 0) << json.err;
    std::istringstream lines(json.out);
    std::string first;
    std::string second;
    std::getline(lines, first);
    std::getline(lines, second);
    nlohmann::json hit = nlohmann::json::parse(first);
    EXPECT_EQ(hit["path"], "/musik/caf\xEF\xBF\xBD.mp3");
    EXPECT_EQ(hit["path_base64"], "L211c2lrL2NhZukubXAz");
    EXPECT_EQ(hit["display_base64"], "Q2Fm6SBkZWwgTWFy");
    nlohmann::json exact = nlohmann::json::parse(second);
    EXPECT_EQ(exact["path"], "/musik/grüße.mp3");
    EXPECT_FALSE(exact.contains("path_base64"));
    EXPECT_FALSE(exact.contains("display_base64"));
    Result plain = pkctl(run("search --index Latin '*'"));
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err,
              "Zeile 1 (Indexzeile 0): der Pfad ist kein gültiges UTF-8 und wurde mit "
              "Ersatzzeichen ausgegeben; genau mit --json (*_base64).\n");
}

TEST_F(PkctlSearch, SourcesFiltersAndAllIndexes) {
    // --source g searches the genre. --source w uses a question template whose <Eingabe> is filled
    // from --answer; without an answer the command exits with 1.
    EXPECT_EQ(pkctl(run("search --index Musik --source g '\"punk\"'")).out.find("Grüße"), 0u);
    Result year = pkctl(run("search --index Musik --source w --answer '198*' 'Jahr: <Eingabe>'"));
    EXPECT_EQ(year.out.substr(0, year.out.find('\t')), "Grüße aus Köln");
    EXPECT_EQ(pkctl(run("search --index Musik --source w 'Jahr: <Eingabe>'")).status, 1);
    // --all searches both indexes. The only hit, ref 3, is the one row of Zweite, numbered after
    // the three rows of Musik.
    Result all = pkctl(run("search --all --json --method u 'beatles be'"));
    ASSERT_EQ(all.status, 0);
    std::istringstream lines(all.out);
    std::string line;
    std::vector<int> refs;
    while (std::getline(lines, line))
        refs.push_back(nlohmann::json::parse(line)["ref"]);
    EXPECT_EQ(refs, (std::vector<int>{3}));  // rows of both files share one numbering
    // --kind v gives no hits here, an unknown index fails, and --timing writes the load and search
    // times to stderr.
    EXPECT_EQ(pkctl(run("search --index Musik --kind v '*'")).out, "");
    EXPECT_NE(pkctl(run("search --index Fehlt beatles")).status, 0);
    Result timing = pkctl(run("search --index Musik --timing '*'"));
    EXPECT_NE(timing.err.find("Index laden: "), std::string::npos) << timing.err;
    EXPECT_NE(timing.err.find("\nSuche: "), std::string::npos) << timing.err;
}

TEST_F(PkctlSearch, AlbumsAndInformationBox) {
    // Albums are listed with counts. In mode a, the tribute row, which has no album, appears as
    // "wav".
    EXPECT_EQ(pkctl(run("albums --index Musik --mode t '*'")).out, "Die Bestie\t1\nHelp!\t1\n");
    EXPECT_EQ(pkctl(run("albums --index Musik --mode a beatles")).out, "Help!\t1\nwav\t1\n");
    // The box labels every field; a field without a value stays empty after its label. Row 3 is
    // past the three rows, so it fails.
    Result box = pkctl(run("infobox --index Musik 0"));
    ASSERT_EQ(box.status, 0);
    EXPECT_EQ(box.out,
              "Zusatzinformationen für The Beatles - Help\n"
              "Dateiname      stream_cbr128_v1.mp3\n"
              "Pfad           " +
                  data("mp3") +
                  "\n"
                  "Index          musik (Nr 1)\n"
                  "Dateityp       MP3\n"
                  "Dateidatum     \n"
                  "Album          Help! [mp3]\n"
                  "Gruppe         Party/Oldies\n"
                  "Wertung        5 (*****)\n"
                  "Genre          Rock\n"
                  "Tracknummer    \n"
                  "Spieldauer     02:18\n"
                  "Bitrate        \n"
                  "Samplingrate   \n"
                  "Mode           \n"
                  "Layer          \n"
                  "MPEG-Version   \n"
                  "BPM            \n"
                  "Jahr           1965\n"
                  "zl. gespielt   \n"
                  "gespielt       3x\n"
                  "Synch. Pos.    \n");
    EXPECT_NE(pkctl(run("infobox --index Musik 3")).status, 0);
}

}  // namespace
