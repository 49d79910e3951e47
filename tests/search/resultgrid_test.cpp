// Result rows: references, read/write/delete, marks, playing time, local files and layout.
#include <gtest/gtest.h>

#include <fstream>

#include "search/resultgrid/resultgrid_unit.h"
#include "search_test_util.h"
#include "settings/konfig.h"

namespace {

using namespace searchtest;

class ResultGrid : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        ASSERT_TRUE(buildIndex(index, dir.path(), "rg",
                               {{"eins", "/m/1.mp3", {{pk::msf_duration, "125:03"}}},
                                {"zwei", "/m/2.mp3", {{pk::msf_duration, "00:57"}}},
                                {"drei", "/m/3.mp3", {{pk::msf_duration, "??"}}}}));
        for (int64_t r = 0; r < 3; ++r) {
            result.addhit(r, index.getcell(0, r));
        }
        result.removetrailingempty();
    }
    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid result{index};
};

// An empty or non-numeric reference cell makes each accessor show an internal error naming the
// routine and return empty or false.
TEST_F(ResultGrid, ReferenceChecksNameTheRoutine) {
    struct Case {
        std::string ref;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"", "ref feld von maingridrow leer!"},
        {"x1", "ref feld von maingridrow ungültig!"},
    };
    for (const Case& c : cases) {
        result.grid().setcell(pk::kRgColRef, 1, c.ref);
        dialogs.shown.clear();
        EXPECT_EQ(result.lesedaten(pk::ld_pfad, 1), "");
        EXPECT_FALSE(result.schreibedaten_row(1, {"a", "b", "", ""}));
        EXPECT_EQ(texts(),
                  (std::vector<std::string>{"Interner Fehler: lesedaten() " + c.text,
                                            "Interner Fehler: scheibedaten_row() " + c.text}));
    }
    // Row 7 lies past the three rows, -1 below them, and column 9 is no ld_ column.
    dialogs.shown.clear();
    pk::dbrowdata row;
    EXPECT_FALSE(result.lesedaten_row(7, row));
    EXPECT_FALSE(result.loeschedaten_row(-1));
    EXPECT_EQ(result.lesedaten(9, 0), "");
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Interner Fehler: lesedaten() maingridrow außerhalb Bereich!",
                           "Interner Fehler: scheibedaten_row() maingridrow außerhalb Bereich!",
                           "Interner Fehler: lesedaten() ungültige Spaltennummer übergeben"}));
}

// Reads go through the reference cell to the index row; the index name and record position are
// also available.
TEST_F(ResultGrid, ReadWriteAndDeleteReachTheIndexRow) {
    EXPECT_EQ(result.lesedaten(pk::ld_pfad, 2), "/m/3.mp3");
    EXPECT_EQ(result.lesedaten(pk::ld_indexname, 2), "rg");
    EXPECT_FALSE(result.lesedaten(pk::ld_recpos, 2).empty());
    pk::dbrowdata row;
    ASSERT_TRUE(result.lesedaten_row(0, row));
    row[0] = "neu";
    EXPECT_TRUE(result.schreibedaten_row(0, row));
    EXPECT_EQ(index.getcell(0, 0), "neu");
    EXPECT_TRUE(result.loeschedaten_row(1));
    // Deleting leaves the row numbers of the other rows, so index row 1 only fails its check.
    EXPECT_FALSE(index.db_checkrow(1));  // row numbers stay; the row is gone
    EXPECT_TRUE(texts().empty());
}

// A marked row shows "×" in place of the two leading spaces; the order of the range ends does not
// matter.
TEST_F(ResultGrid, MarksInEitherDirectionAndToggle) {
    pk::TResultGrid other(index);
    for (int64_t r = 0; r < 3; ++r)
        other.addhit(r, index.getcell(0, r));
    result.markrows(2, 0, false);
    other.markrows(0, 2, false);
    for (int32_t r = 0; r < 3; ++r) {
        EXPECT_EQ(result.grid().getcell(0, r), other.grid().getcell(0, r));
    }
    EXPECT_EQ(result.grid().getcell(0, 1), "×zwei");
    result.markrows(1, 1, true);  // the mark command unmarks a marked row
    EXPECT_EQ(result.grid().getcell(0, 1), "  zwei");
    result.markrows(0, 0, false);  // "Alle markieren" keeps it
    EXPECT_TRUE(result.ismarked(0));
    EXPECT_EQ(result.countmarked(), 2);
    result.markrows(0, 5, false);  // outside the grid: nothing
    result.unmarkall();
    EXPECT_EQ(result.countmarked(), 0);
    // other keeps its trailing blank row, so row 3 is blank and the command shows its message.
    other.markallcommand(3);  // the trailing blank row is current
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!"});
    EXPECT_TRUE(result.markallcommand(0));
    EXPECT_EQ(result.countmarked(), 3);
}

TEST_F(ResultGrid, TotalPlayingTime) {
    EXPECT_EQ(result.spieldauertext(), "2 Stunden, 6 Minuten, 0 Sekunden");
    EXPECT_EQ(pk::spieldauerformat(59), "59 Sekunden");
    EXPECT_EQ(pk::spieldauersekunden("57"), 0);
    EXPECT_EQ(pk::spieldauersekunden("1:x5"), 60);
    // With false, not all files are read yet; with additional information switched off the command
    // refuses; only with both does it show the total and the count of three titles.
    result.spieldauercommand(0, false);
    pk::konfig().Zusatzinfosladen = false;
    result.spieldauercommand(0, true);
    pk::konfig().Zusatzinfosladen = true;
    result.spieldauercommand(0, true);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Es wurden noch nicht alle Dateien eingelesen, bitte versuchen Sie es "
                           "später noch einmal!",
                           "Das einlesen der Zusatzinformationen wurde in der Konfiguration "
                           "deaktiviert!",
                           "Die Spieldauer beträgt\n\r2 Stunden, 6 Minuten, 0 Sekunden\n\r\n\r(3 "
                           "Titel verarbeitet)"}));
}

// A local path is trimmed and kept; a web link whose file name exists in the download folder is
// replaced by that file; otherwise the encoded link is opened and false is returned.
TEST_F(ResultGrid, WebIndexRowsUseTheDownloadFolder) {
    std::ofstream(dir.file("Lied ä.mp3")) << "x";
    std::vector<std::string> opened;
    auto open = [&](const std::string& link) {
        opened.push_back(link);
        return true;
    };
    std::string pfad = " /m/lokal.mp3 ";
    EXPECT_TRUE(pk::lokaledatei(pfad, dir.path(), open));
    EXPECT_EQ(pfad, "/m/lokal.mp3");
    pfad = "http://host/musik/Lied ä.mp3";
    EXPECT_TRUE(pk::lokaledatei(pfad, dir.path(), open));
    EXPECT_EQ(pfad, dir.file("Lied ä.mp3"));
    pfad = "Ftp://host/a b/Ü€.mp3";
    EXPECT_FALSE(pk::lokaledatei(pfad, "", open));
    // Spaces become %20, "Ü" becomes its one code point %dc and "€" its three UTF-8 bytes; the
    // mixed-case scheme is still treated as a link.
    EXPECT_EQ(opened, std::vector<std::string>{"Ftp://host/a%20b/%dc%e2%82%ac.mp3"});
    std::string encoded;
    // "\xFF" is not valid UTF-8, so encoding fails.
    EXPECT_FALSE(pk::linkkodieren("http://x/\xFF", encoded));
}

TEST(ResultGridLayout, ColumnWidths) {
    EXPECT_EQ(pk::spaltenbreiten(600, 0, 200).titel, 600);
    EXPECT_EQ(pk::spaltenbreiten(600, 0, 200).info, 1);
    EXPECT_EQ(pk::spaltenbreiten(600, 1, 200).titel, 400);
    // At width 249 the title keeps 50 and the info column takes the remaining 199.
    EXPECT_EQ(pk::spaltenbreiten(249, 2, 200).titel, 50);
    EXPECT_EQ(pk::spaltenbreiten(249, 2, 200).info, 199);
    pk::TdynGrid grid("g");
    grid.setcolcount(3);
    // Width entries are trimmed (" 7" gives 7); empty, non-numeric and missing entries take
    // defaults, as the notes below show.
    pk::setsubspaltenbreiten(grid, "10,,x, 7", "12H");
    EXPECT_EQ(grid.subcolumnwidth(1, 0), 10);
    EXPECT_EQ(grid.subcolumnwidth(1, 1), 35);  // default of tag "2"
    EXPECT_EQ(grid.subcolumnwidth(1, 2), 45);  // not a whole number
    EXPECT_EQ(grid.subcolumnwidth(1, 3), 7);
    EXPECT_EQ(grid.subcolumnwidth(1, 4), 45);  // beyond the selection
    EXPECT_EQ(grid.subcolumnwidth(0, 0), 45);
}

}  // namespace
