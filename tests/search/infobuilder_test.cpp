// The information builder: item texts, joining, and the row information of a result row.
#include <gtest/gtest.h>

#include <filesystem>

#include "indexing/infobuilder_unit.h"
#include "search/resultgrid/resultgrid_rowinf.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search_test_util.h"

namespace {

using namespace searchtest;

// Wraps the fields in a Row with empty name and path, so searchtest::meta returns only the
// metadata string that buildinfbyconfig reads.
std::string meta(std::vector<std::pair<pk::mediasubfield, std::string>> fields) {
    return searchtest::meta(Row{"", "", std::move(fields)});
}

// Each character of the selection string picks one item, in order, and the items are joined with
// "¿". An item with no value still keeps its slot: "Z2" gives an empty first item, and "GHL" with
// rating 9 and play count 12 gives "+9¿¿12x".
TEST(Infobuilder, ItemTexts) {
    struct Case {
        std::string auswahl;
        std::vector<std::pair<pk::mediasubfield, std::string>> fields;
        std::string expected;
    };
    // With no metadata, "0AB9" takes every item from this path and the index name: "Album X" (the
    // folder above CD2), the folder, the file name and "idx".
    const std::string file = "/m/Album X/CD2/07 Lied.mp3";
    const std::vector<Case> cases = {
        {"12HF",
         {{pk::msf_duration, "03:25"}, {pk::msf_rating, "3"}, {pk::msf_groups, "Party"}},
         "MP3¿03:25¿* * * ¿Party"},
        {"0AB9", {}, "Album X¿/m/Album X/CD2¿07 Lied.mp3¿idx"},
        {"I", {{pk::msf_bpm, "95"}}, "095 BPM"},
        {"I", {{pk::msf_bpm, "128,5"}}, "128.5 BPM"},
        {"CC", {{pk::msf_track, "7"}}, "07¿07"},
        {"C", {{pk::msf_track, "-"}}, "-"},
        {"GHL", {}, "- -¿unbew.¿- -"},
        {"GHL", {{pk::msf_rating, "9"}, {pk::msf_playcount, "12"}}, "+9¿¿12x"},
        {"F", {{pk::msf_groups, "/"}}, "- -"},
        {"78",
         {{pk::msf_bitrate, "128 kBit"}, {pk::msf_filedate, "01.02.2003 04:05:06"}},
         "128¿01.02.2003"},
        {"Z2", {{pk::msf_duration, "01:00"}}, "¿01:00"},
    };
    // The selection string is streamed on failure, so a mismatch names its case.
    for (const Case& c : cases) {
        EXPECT_EQ(pk::buildinfbyconfig(file, "idx", meta(c.fields), c.auswahl), c.expected)
            << c.auswahl;
    }
    // Besides the texts, the selection table must hold 23 entries, and default column widths
    // depend on the letter: 40 for 'M' and 45 for 'z'.
    EXPECT_EQ(pk::rowinfselection().size(), 23u);
    EXPECT_EQ(pk::defaultcolwith('M'), 40);
    EXPECT_EQ(pk::defaultcolwith('z'), 45);
}

// Row 1 loses its metadata column (3), so rowinf has to call the reader for it. Row 0 keeps its
// metadata, so it is read only when forced.
TEST_F(SearchTest, RowinfReadsTheFileWhenMetadataIsMissing) {
    pk::TDbDynGrid index("Backupgrid");
    ASSERT_TRUE(
        buildIndex(index, dir.path(), "ri",
                   {{"a", "/m/a.mp3", {{pk::msf_playcount, "12"}}}, {"b", "/m/b.ogg", {}}}));
    pk::dbrowdata row;
    ASSERT_TRUE(index.db_getrow(1, row));
    row[3] = "";
    ASSERT_TRUE(index.db_updaterow(1, row));
    pk::TResultGrid result(index);
    result.addhit(0, "a");
    result.addhit(1, "b");
    // The reader hands back this metadata. Its play count 1 must not replace the 12 stored for row
    // 0 when that row is read by force.
    const std::string neu = meta({{pk::msf_duration, "01:02"}, {pk::msf_playcount, "1"}});
    int reads = 0;
    // Counting calls shows exactly when rowinf reads: once for the emptied row, once for the
    // forced row, and never for row 0 unforced.
    auto lesen = [&](const std::string&, std::string& m) {
        ++reads;
        m = neu;
        return true;
    };
    std::string text;
    ASSERT_TRUE(pk::rowinf(result, 1, false, text, lesen));  // column 3 empty: read
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(pk::TDbDynGrid::getsubfield(index.getcell(3, 1), pk::msf_duration), "01:02");
    ASSERT_TRUE(pk::rowinf(result, 0, true, text, lesen));  // forced: play count kept
    EXPECT_EQ(pk::TDbDynGrid::getsubfield(index.getcell(3, 0), pk::msf_playcount), "12");
    // Row 0 is unforced and its metadata is present, so there is no read and reads stays at 2.
    ASSERT_TRUE(pk::rowinf(result, 0, false, text, lesen));
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(pk::rowinf(result, 2, false, text, lesen));  // the trailing blank row
}

// Without a reader of its own, rowinf reads the file as an index build does: stream data and
// file date come in, the play count stays; a cue sheet is not read.
TEST_F(SearchTest, RowinfReadsWithTheIndexersReader) {
    // The umlaut in the name makes the read go through a path with non-ASCII characters.
    const std::string file = dir.file("Lied für Jürgen.mp3");
    std::filesystem::copy_file(std::string(PK_TEST_DATA) + "/mp3/stream_cbr80_v2_2500ms.mp3", file);
    // The cue sheet is never created on disk, so only the stored row can supply its metadata.
    const std::string cue = dir.file("liste.cue");
    pk::TDbDynGrid index("Backupgrid");
    ASSERT_TRUE(buildIndex(index, dir.path(), "ri",
                           {{"Lied", file, {{pk::msf_playcount, "4"}, {pk::msf_genre, "Alt"}}},
                            {"Liste", cue, {{pk::msf_genre, "Jazz"}}}}));
    pk::TResultGrid result(index);
    result.addhit(0, "Lied");
    result.addhit(1, "Liste");
    std::string text;
    ASSERT_TRUE(pk::rowinf(result, 0, true, text));
    const std::string zinf = index.getcell(3, 0);
    auto feld = [&](pk::mediasubfield f) { return pk::TDbDynGrid::getsubfield(zinf, f); };
    // Sample rate and bitrate come from the stream of the copied MP3: the rate must contain 24000
    // and the bitrate must start with "80".
    EXPECT_NE(feld(pk::msf_samplerate).find("24000"), std::string::npos) << zinf;
    EXPECT_EQ(feld(pk::msf_bitrate).rfind("80", 0), 0u) << zinf;
    EXPECT_FALSE(feld(pk::msf_filedate).empty());
    EXPECT_EQ(feld(pk::msf_playcount), "4");
    EXPECT_EQ(feld(pk::msf_genre), "");  // the file has no tag: new values win
    // The returned text must equal what buildinfbyconfig gives for the same file, index name and
    // the metadata now stored.
    EXPECT_EQ(text, pk::buildinfbyconfig(file, "ri", zinf));
    EXPECT_EQ(text.rfind("MP3\xC2\xBF" + feld(pk::msf_duration), 0), 0u) << text;
    const std::string cueMeta = index.getcell(3, 1);
    // A forced read of the cue row leaves its column 3 exactly as before.
    ASSERT_TRUE(pk::rowinf(result, 1, true, text));
    EXPECT_EQ(index.getcell(3, 1), cueMeta);
}

}  // namespace
