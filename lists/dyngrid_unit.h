#pragma once
// TdynGrid: the plain in-memory string grid used as work list, result list and playlist. A fixed
// number of columns, a growing number of rows, UTF-8 cells, and an optional display grid that
// follows its counts and repaints changed rows.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "_ShareIntern/units/db/dbcellcolumn.h"

namespace pk {

// Separator of sub-values inside a cell: "¿".
inline constexpr std::string_view kSubValueSeparator = "\xC2\xBF";
inline constexpr int kSubColumnsMax = 50;
inline constexpr int kSubColumnInfoColumns = 10;
inline constexpr int kSubColumnDefaultWidth = 45;
inline constexpr int kCellTextLeft = 2;  // pixels from a cell's left edge
inline constexpr int kSubColumnGap = 5;  // pixels between sub-values

// A column: compact cell storage, 8 bytes per row slot plus the text itself.
using rowdata = TDbCellColumn;
using coldata = std::vector<rowdata>;
using colinf = std::array<std::array<int32_t, kSubColumnsMax>, kSubColumnInfoColumns>;

// The display grid a GUI attaches. The string grid keeps its counts in line and asks it to
// repaint rows; it never copies cells into it.
class TdynGridDisplay {
  public:
    virtual ~TdynGridDisplay() = default;
    virtual int32_t displayRowCount() const = 0;
    virtual int32_t displayColCount() const = 0;
    virtual void setDisplayCounts(int32_t rows, int32_t cols) = 0;
    virtual bool isRowVisible(int32_t row) const = 0;
    virtual void repaintRow(int32_t row) = 0;  // a negative row: the whole grid
    virtual int32_t currentRow() const = 0;
    virtual int32_t currentCol() const = 0;
    virtual void setCurrentCell(int32_t col, int32_t row) = 0;
};

// One sub-value of a cell drawn in sub-column mode, with its place in pixels.
struct RSubCell {
    std::string text;
    int32_t left = 0;
    int32_t width = 0;
};

class TdynGrid {
  public:
    explicit TdynGrid(std::string setdebugname, TdynGridDisplay* setdrawgrid = nullptr);
    TdynGrid(const TdynGrid&) = delete;
    TdynGrid& operator=(const TdynGrid&) = delete;

    void clearall();
    void clearlikestringgrid();

    int32_t colcount() const { return static_cast<int32_t>(fdaten.size()); }
    void setcolcount(int32_t n);
    int32_t rowcount() const { return fdaten.empty() ? 0 : ferc; }
    void setrowcount(int32_t n);
    int32_t capacity() const { return fmrc; }

    std::string getcell(int32_t c, int32_t r) const;
    void setcell(int32_t c, int32_t r, std::string_view value);
    // Rows first, first + 1, ... of column c get the values, under one lock (search hits).
    void setcells(int32_t c, int32_t first, const std::vector<std::string_view>& values);
    // One-column list: a new row unless the last row's cell is blank, then the value goes there.
    void appendvalue(std::string_view value);

    int32_t row() const;
    void setrow(int32_t r);
    int32_t col() const;
    void setcol(int32_t c);
    int32_t highlightrow() const { return fhlrow; }
    void sethighlightrow(int32_t r);
    int32_t invisiblecols() const { return fccinvis; }
    void setinvisiblecols(int32_t n);

    // First row whose cell in `col` equals the key with A-Z folded to a-z; -1 if none.
    int32_t indexofCIS(std::string_view ssearchkey, int32_t col) const;

    void setdrawgrid(TdynGridDisplay* grid);
    TdynGridDisplay* drawgrid() const { return fdrawgrid; }
    bool autorepaint() const { return fdrawgrid_autorepaint; }
    void setautorepaint(bool on) { fdrawgrid_autorepaint = on; }
    bool columnsubmode() const { return fdrawgrid_columnsubmode; }
    void setcolumnsubmode(bool on) { fdrawgrid_columnsubmode = on; }
    const std::string& columnsubseparator() const { return fdrawgrid_columnsubseparator; }
    void setcolumnsubseparator(std::string s) { fdrawgrid_columnsubseparator = std::move(s); }
    int32_t subcolumnwidth(int32_t c, int32_t k) const;
    void setsubcolumnwidth(int32_t c, int32_t k, int32_t width);
    const std::string& debugname() const { return fdebugname; }

    // What the display grid draws: the cell text outside sub-column mode, every "¿" replaced by
    // the sub-separator; in sub-column mode the sub-values with their places (a value without
    // "¿" gives one sub-value at the cell's text position).
    std::string displaytext(int32_t c, int32_t r) const;
    std::vector<RSubCell> subcells(int32_t c, int32_t r) const;

  private:
    bool checkcell(const char* routine, int32_t c, int32_t r) const;
    void warn(std::string_view routine, std::string_view text) const;
    void resizecolumns(int32_t oldRows);
    void syncdisplay();
    void repaint(int32_t r);
    void repaintrows(int32_t first, int32_t last);

    mutable std::mutex fcs_Graphic;
    mutable std::mutex fcs_Base;
    std::string fdebugname;
    coldata fdaten;
    int32_t fdatamemblockcurrent = 10000;
    int32_t fmrc = 0;
    int32_t ferc = 0;
    int32_t fccinvis = 0;
    int32_t fhlrow = -1;
    TdynGridDisplay* fdrawgrid = nullptr;
    bool fdrawgrid_autorepaint = false;
    bool fdrawgrid_columnsubmode = false;
    std::string fdrawgrid_columnsubseparator = ",";
    colinf fdrawgrid_columnsubinf;
};

// The capacity growth step for a row count n: the step only rises (10,000 up to 1,000,000).
int32_t dyngridgrowstep(int32_t current, int32_t n);
// The smallest multiple of the step that holds n rows; 0 for no rows.
int32_t dyngridcapacity(int32_t step, int32_t n);

// Splits at "¿" into at most 50 sub-values.
std::vector<std::string_view> splitsubvalues(std::string_view value);

}  // namespace pk
