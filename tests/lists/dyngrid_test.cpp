/*
 * Tests for TdynGrid, a string grid named at construction, whose name ends every warning it
 * raises. Warnings go through the dialog layer, which the fixture replaces with ScriptedDialogs so
 * each test can compare the texts shown. Cells are addressed column first, then row. A grid can be
 * attached to a TdynGridDisplay; FakeDisplay records the counts, repaints and current cell the
 * grid pushes to it. Cells may hold sub-values split by "¿", which are either joined with a
 * separator or laid out in sub-columns.
 */
#include "lists/dyngrid_unit.h"

#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"

namespace {

using pk::TdynGrid;

// The scripted dialogs are installed for each test's whole lifetime. The optional lets
// ScopedDialogs be built in the constructor body, after scripted exists. Since scripted is
// declared first, scope is destroyed before it.
class DynGrid : public ::testing::Test {
  protected:
    DynGrid() { scope.emplace(scripted); }
    pk::ScriptedDialogs scripted;
    std::optional<pk::ScopedDialogs> scope;
};

// Records what the string grid asks of its display grid.
class FakeDisplay : public pk::TdynGridDisplay {
  public:
    int32_t rows = 0, cols = 0, countCalls = 0;
    // Starts at row 3, column 1, so a test can see that grid.row() reads the display's current
    // cell rather than a value of its own.
    int32_t currentR = 3, currentC = 1;
    // Rows 0 to 9 count as visible; row 15 in the display test falls outside this range.
    int32_t firstVisible = 0, lastVisible = 9;
    std::vector<int32_t> repainted;

    int32_t displayRowCount() const override { return rows; }
    int32_t displayColCount() const override { return cols; }
    void setDisplayCounts(int32_t r, int32_t c) override {
        rows = r;
        cols = c;
        ++countCalls;
    }
    bool isRowVisible(int32_t r) const override { return r >= firstVisible && r <= lastVisible; }
    void repaintRow(int32_t r) override { repainted.push_back(r); }
    int32_t currentRow() const override { return currentR; }
    int32_t currentCol() const override { return currentC; }
    void setCurrentCell(int32_t c, int32_t r) override {
        currentC = c;
        currentR = r;
    }
};

// After clearlikestringgrid the grid holds one column and one row; the columns set before (one
// here) are kept.
TEST_F(DynGrid, ClearedLikeAStringGridItHoldsOneEmptyRowThatTakesTheFirstValue) {
    TdynGrid grid("Dateiliste");
    grid.setcolcount(1);
    grid.setrowcount(3);
    grid.setcell(0, 2, "alt");
    grid.clearlikestringgrid();
    EXPECT_EQ(grid.colcount(), 1);
    EXPECT_EQ(grid.rowcount(), 1);
    EXPECT_EQ(grid.getcell(0, 0), "");
    grid.appendvalue("/musik/Ärzte/Männer.mp3");
    grid.appendvalue("/musik/b.mp3");
    grid.setcell(0, 1, "  ");
    // The last row holds only spaces, so it counts as blank and is overwritten instead of a third
    // row being added.
    grid.appendvalue("/musik/c.mp3");  // a blank last row is reused
    EXPECT_EQ(grid.rowcount(), 2);
    EXPECT_EQ(grid.getcell(0, 0), "/musik/Ärzte/Männer.mp3");
    EXPECT_EQ(grid.getcell(0, 1), "/musik/c.mp3");
    EXPECT_TRUE(scripted.shown.empty());
}

TEST_F(DynGrid, CapacityGrowsInSteps) {
    TdynGrid grid("Liste");
    grid.setcolcount(1);
    struct Step {
        int32_t rows;
        int32_t capacity;
    };
    // Each pair is a row count and the capacity expected after it. Capacity can stay well above
    // the count: 20000 rows keep 500000. Zero rows give capacity 0.
    const Step steps[] = {{1, 10000},        {10001, 20000},  {1, 10000}, {50001, 100000},
                          {600000, 1000000}, {20000, 500000}, {0, 0},     {1000001, 2000000}};
    for (const Step& s : steps) {
        grid.setrowcount(s.rows);
        EXPECT_EQ(grid.rowcount(), s.rows);
        EXPECT_EQ(grid.capacity(), s.capacity) << s.rows;
    }
    grid.clearall();
    EXPECT_EQ(grid.colcount(), 0);
    grid.setcolcount(1);
    grid.setrowcount(10001);
    EXPECT_EQ(grid.capacity(), 20000);  // the step is back at 10,000
}

TEST_F(DynGrid, RowsBeyondTheCountAreEmptyAgainWhenTheyReturn) {
    TdynGrid grid("Liste");
    grid.setcolcount(2);
    grid.setrowcount(3);
    grid.setcell(1, 2, "weg");
    // Shrinking and then regrowing does not bring back the old value: rows cut off lose their
    // cells.
    grid.setrowcount(2);
    grid.setrowcount(3);
    EXPECT_EQ(grid.getcell(1, 2), "");
}

TEST_F(DynGrid, WithoutColumnsThereAreNoRowsUntilAColumnExists) {
    TdynGrid grid("Suchergebnis");
    // With no columns, setrowcount warns and rowcount stays 0, yet the requested 5 rows are kept
    // and appear once columns exist.
    grid.setrowcount(5);
    EXPECT_EQ(grid.rowcount(), 0);
    grid.setcolcount(2);
    EXPECT_EQ(grid.rowcount(), 5);
    grid.setcell(1, 4, "x");  // the columns were sized for the rows set before
    EXPECT_EQ(grid.getcell(1, 4), "x");
    // Each warning reads: text, then "\n\r", then "Quelle:", then the grid's name.
    EXPECT_EQ(
        scripted.texts(),
        std::vector<std::string>{
            "TdynGrid: setrowcount(): Keine Rows vorhanden da Colcount 0!\n\rQuelle:Suchergebnis"});
}

TEST_F(DynGrid, RangeAndCountErrorsWarnAndChangeNothing) {
    TdynGrid grid("Playliste");
    grid.setcolcount(2);
    grid.setrowcount(2);
    grid.setcell(0, 0, "bleibt");
    // Each of these six calls adds exactly one warning and leaves counts and cells as they were;
    // out-of-range reads return an empty string.
    grid.setcolcount(-1);
    grid.setrowcount(-3);
    EXPECT_EQ(grid.getcell(2, 0), "");
    EXPECT_EQ(grid.getcell(0, -1), "");
    grid.setcell(0, 2, "zu weit");
    grid.setcell(-1, 0, "zu weit");
    EXPECT_EQ(grid.colcount(), 2);
    EXPECT_EQ(grid.rowcount(), 2);
    EXPECT_EQ(grid.getcell(0, 0), "bleibt");
    const std::string source = "\n\rQuelle:Playliste";
    EXPECT_EQ(scripted.texts(), (std::vector<std::string>{
                                    "TdynGrid: setcolcount(): Wert unterschreitet 0!" + source,
                                    "TdynGrid: setrowcount(): Wert unterschreitet 0!" + source,
                                    "TdynGrid: getcell: c (2) Außerhalb Bereich" + source,
                                    "TdynGrid: getcell: r (-1) Außerhalb Bereich" + source,
                                    "TdynGrid: setcell: r (2) Außerhalb Bereich" + source,
                                    "TdynGrid: setcell: c (-1) Außerhalb Bereich" + source,
                                }));
    for (const auto& shown : scripted.shown)
        EXPECT_EQ(shown.kind, pk::MessageKind::Warning);
}

// indexofCIS(value, column) gives the first matching row or -1. Only ASCII case is ignored: "Ä"
// does not match "ä", and a trailing space counts. A column outside the grid, and an empty grid,
// both give -1.
TEST_F(DynGrid, IndexOfFoldsOnlyAsciiLetters) {
    TdynGrid grid("Liste");
    EXPECT_EQ(grid.indexofCIS("x", 0), -1);
    grid.setcolcount(2);
    grid.setrowcount(4);
    grid.setcell(1, 0, "Abba");
    grid.setcell(1, 1, "ÄRZTE");
    grid.setcell(1, 2, "abba ");
    grid.setcell(1, 3, "ABBA");
    EXPECT_EQ(grid.indexofCIS("aBBa", 1), 0);
    EXPECT_EQ(grid.indexofCIS("abba ", 1), 2);
    EXPECT_EQ(grid.indexofCIS("ärzte", 1), -1);
    EXPECT_EQ(grid.indexofCIS("ÄRZTE", 1), 1);
    EXPECT_EQ(grid.indexofCIS("abba", 0), -1);
    EXPECT_EQ(grid.indexofCIS("abba", 2), -1);
    EXPECT_EQ(grid.indexofCIS("abba", -1), -1);
}

TEST_F(DynGrid, DisplayGridFollowsCountsAndRepaintsChangedVisibleRows) {
    FakeDisplay display;
    TdynGrid grid("Ergebnis");
    // With no display attached, row and col are -1 and setrow has no effect.
    EXPECT_EQ(grid.row(), -1);
    EXPECT_EQ(grid.col(), -1);
    grid.setrow(5);  // nothing to move without a display grid
    grid.setcolcount(4);
    grid.setrowcount(20);
    // Attaching pushes the current counts to the display at once.
    grid.setdrawgrid(&display);
    EXPECT_EQ(display.rows, 20);
    EXPECT_EQ(display.cols, 4);
    // Invisible columns are taken off the displayed count: 4 - 1 = 3.
    grid.setinvisiblecols(1);
    EXPECT_EQ(display.cols, 3);
    const int32_t calls = display.countCalls;
    grid.setcolcount(4);  // unchanged: no update
    EXPECT_EQ(display.countCalls, calls);
    grid.setcell(0, 1, "ohne Neuzeichnen");
    // Repaints happen only with autorepaint on, and only for visible rows. Row 1 was set before
    // autorepaint, and row 15 lies outside 0 to 9, so only rows 2 and 4 are repainted; the
    // highlighted row counts as a change.
    grid.setautorepaint(true);
    grid.setcell(0, 2, "sichtbar");
    grid.setcell(0, 15, "unsichtbar");
    grid.sethighlightrow(4);
    EXPECT_EQ(display.repainted, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(grid.row(), 3);
    grid.setrow(7);
    grid.setcol(2);
    EXPECT_EQ(display.currentR, 7);
    EXPECT_EQ(display.currentC, 2);
    // Detaching stops repaints; the count stays at the two from before.
    grid.setdrawgrid(nullptr);
    grid.setcell(0, 3, "abgekoppelt");
    EXPECT_EQ(display.repainted.size(), 2u);
}

TEST_F(DynGrid, SubValuesAreJoinedOrLaidOutInSubColumns) {
    TdynGrid grid("Ergebnis");
    grid.setcolcount(12);
    grid.setrowcount(1);
    grid.setcolumnsubseparator(", ");
    // "¿" splits a cell into sub-values; displaytext joins them with the separator set above.
    grid.setcell(3, 0, "03:45¿320 kBit¿Rock");
    grid.setcell(11, 0, "a¿b");
    EXPECT_EQ(grid.displaytext(3, 0), "03:45, 320 kBit, Rock");
    grid.setsubcolumnwidth(3, 0, 60);
    grid.setsubcolumnwidth(3, 1, 80);
    // Each left edge is the one before plus its width plus 5, starting at 2: 2, 67, 152. A
    // sub-column with no width set gets 45.
    std::vector<pk::RSubCell> cells = grid.subcells(3, 0);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].text, "03:45");
    EXPECT_EQ(cells[0].left, 2);
    EXPECT_EQ(cells[1].left, 2 + 60 + 5);
    EXPECT_EQ(cells[2].left, 2 + 60 + 5 + 80 + 5);
    EXPECT_EQ(cells[2].width, 45);
    // Column 11 lies beyond the ten columns that carry sub-column widths, yet its sub-cells still
    // get the width of 45.
    EXPECT_EQ(grid.subcells(11, 0)[1].width, 45);  // beyond the ten described columns
    std::string many;
    for (int i = 0; i < 60; ++i)
        many += std::to_string(i) + "¿";
    // Sixty values followed by a trailing "¿" split into only 50 pieces, the cap; text without "¿"
    // stays one piece.
    EXPECT_EQ(pk::splitsubvalues(many).size(), 50u);
    EXPECT_EQ(pk::splitsubvalues("ohne").size(), 1u);
}

}  // namespace
