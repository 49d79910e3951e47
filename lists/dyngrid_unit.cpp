/*
 * Implements the string grid as a vector of cell columns guarded by fcs_Base. It keeps a logical
 * row count (ferc) and a larger capacity (fmrc) that grows in steps, and every column is sized to
 * that capacity. Count changes end in syncdisplay, and cell writes end in repaint or repaintrows.
 * Those two pass counts and row repaints to an attached TdynGridDisplay under fcs_Graphic. Range
 * errors and failed allocations become warnings through the platform dialogs instead of
 * exceptions. The sub-value helpers split cell text at "¿", either for one joined display string
 * or for placed sub-cells.
 */
#include "lists/dyngrid_unit.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "lists/dyngrid_messages.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"

namespace pk {

namespace msg = dyngrid_messages;

namespace {

// Bytes are compared one by one, and only ASCII A-Z is folded by adding 32. Other bytes, including
// UTF-8 multibyte sequences, must match exactly, so "Ä" and "ä" count as different.
bool equalsfolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

// Copies text into out, putting `to` in place of each non-overlapping occurrence of `from`, and
// searches on after each replaced piece. For example, "a¿b¿c" with ", " gives "a, b, c". `from`
// must not be empty; the only caller passes kSubValueSeparator.
std::string replaceall(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t pos; (pos = text.find(from, start)) != std::string_view::npos;) {
        out.append(text, start, pos - start).append(to);
        start = pos + from.size();
    }
    return out.append(text.substr(start));
}

}  // namespace

// Picks a step from thresholds on n: above 50,000 gives 50,000, above 100,000 gives 100,000, above
// 500,000 gives 500,000, above 1,000,000 gives 1,000,000, and anything else gives 10,000. The
// result never drops below current, so shrinking the rows keeps a large step. For example, current
// 10,000 with n 120,000 gives 100,000.
int32_t dyngridgrowstep(int32_t current, int32_t n) {
    int32_t candidate = 10000;
    if (n > 1000000) {
        candidate = 1000000;
    } else if (n > 500000) {
        candidate = 500000;
    } else if (n > 100000) {
        candidate = 100000;
    } else if (n > 50000) {
        candidate = 50000;
    }
    return std::max(current, candidate);
}

int32_t dyngridcapacity(int32_t step, int32_t n) {
    if (n <= 0 || step <= 0)
        return 0;
    // Rounding up is done in 64 bits so that n + step - 1 cannot overflow, and the result is
    // capped at INT32_MAX. For example, step 100,000 with n 120,000 gives 2 blocks, so the
    // capacity is 200,000.
    int64_t blocks = (int64_t{n} + step - 1) / step;
    return static_cast<int32_t>(std::min<int64_t>(blocks * step, INT32_MAX));
}

// The parts are views into value, so value must outlive the result. After kSubColumnsMax parts the
// loop stops, and anything past the 50th separator is dropped. For example, "a¿¿b" gives "a", ""
// and "b", and an empty value gives one empty part.
std::vector<std::string_view> splitsubvalues(std::string_view value) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (parts.size() < kSubColumnsMax) {
        size_t pos = value.find(kSubValueSeparator, start);
        parts.push_back(value.substr(start, pos == value.npos ? value.npos : pos - start));
        if (pos == value.npos)
            break;
        start = pos + kSubValueSeparator.size();
    }
    return parts;
}

TdynGrid::TdynGrid(std::string setdebugname, TdynGridDisplay* setdrawgrid)
    : fdebugname(std::move(setdebugname)) {
    // Every sub-column width starts at kSubColumnDefaultWidth. setdrawgrid comes last, so the
    // display receives the still-zero counts.
    for (auto& widths : fdrawgrid_columnsubinf)
        widths.fill(kSubColumnDefaultWidth);
    this->setdrawgrid(setdrawgrid);
}

void TdynGrid::warn(std::string_view routine, std::string_view text) const {
    dialogs().warning(std::string(msg::kPrefix) + std::string(routine) + std::string(text) +
                      std::string(kMsgBreak) + msg::kSource + fdebugname);
}

void TdynGrid::clearall() {
    {
        std::lock_guard guard(fcs_Base);
        // The swap with an empty temporary releases the columns' memory, not just their contents.
        // The grow step resets as well, so the next rows start from the small capacity again.
        fdatamemblockcurrent = 10000;
        coldata().swap(fdaten);
        fmrc = 0;
        ferc = 0;
        fhlrow = -1;
    }
    syncdisplay();
}

// Keeps the column count and leaves one empty row, where clearall leaves none.
void TdynGrid::clearlikestringgrid() {
    int32_t columns = colcount();
    clearall();
    setcolcount(columns);
    setrowcount(1);
}

// Every column gets the capacity; slots past the row count are emptied, so rows that come back
// are empty.
void TdynGrid::resizecolumns(int32_t oldRows) {
    for (rowdata& column : fdaten) {
        // A column added by setcolcount gets the full capacity here. Columns that already match
        // are not touched.
        if (column.size() != static_cast<size_t>(fmrc))
            column.resize(static_cast<size_t>(fmrc));
        // end is the old row count clipped to the column size. With ferc 5 and oldRows 8, rows 5
        // to 7 are cleared. When the count grew (ferc at least oldRows), nothing is cleared.
        const auto end = std::min<size_t>(static_cast<size_t>(std::max(oldRows, 0)), column.size());
        for (auto r = static_cast<size_t>(std::max(ferc, 0)); r < end; ++r)
            column.clear(r);
    }
}

void TdynGrid::setcolcount(int32_t n) {
    if (n < 0)
        return warn("setcolcount(): ", msg::kBelowZero);
    if (n != colcount()) {
        std::lock_guard guard(fcs_Base);
        try {
            // resizecolumns(ferc) clears nothing here, since oldRows equals ferc; it only gives
            // new columns fmrc slots. Removing columns drops the trailing ones.
            fdaten.resize(static_cast<size_t>(n));
            resizecolumns(ferc);
        } catch (const std::exception&) {  // bad_alloc, length_error: keep what fits
            fdaten.resize(std::min(fdaten.size(), static_cast<size_t>(n)));
            warn("setcolcount(): ", msg::kNoMemory);
        }
    }
    // syncdisplay runs even when n was unchanged, and only after the lock is released.
    syncdisplay();
}

void TdynGrid::setrowcount(int32_t n) {
    if (n < 0)
        return warn("setrowcount(): ", msg::kBelowZero);
    if (n != ferc) {
        std::unique_lock guard(fcs_Base);
        const int32_t oldRows = ferc;
        const int32_t oldCapacity = fmrc;
        // ferc and fmrc must be set before resizecolumns, which sizes each column to the new fmrc.
        // For example, going from 0 to 1 row gives step 10,000 and fmrc 10,000, so later growth up
        // to 10,000 rows needs no reallocation. On failure both values are restored and the
        // columns are resized back.
        ferc = n;
        fdatamemblockcurrent = dyngridgrowstep(fdatamemblockcurrent, n);
        fmrc = dyngridcapacity(fdatamemblockcurrent, n);
        try {
            resizecolumns(oldRows);
        } catch (const std::exception&) {
            ferc = oldRows;
            fmrc = oldCapacity;
            resizecolumns(oldRows);
            // Unlocking first means the warning dialog runs without fcs_Base held. owns_lock()
            // being false then skips the second warning below.
            guard.unlock();
            warn("setrowcount(): ", msg::kNoMemory);
        }
        // With no columns, rowcount() stays 0 whatever ferc holds, so a capacity change warns that
        // no rows exist. For example, setrowcount(5) with colcount 0 takes fmrc from 0 to 10,000
        // and warns.
        if (guard.owns_lock() && fmrc != oldCapacity && fdaten.empty()) {
            guard.unlock();
            warn("setrowcount(): ", msg::kNoColumns);
        }
    }
    syncdisplay();
}

bool TdynGrid::checkcell(const char* routine, int32_t c, int32_t r) const {
    // The column is checked before the row, and the warning names the failing one with its value.
    // For example, row 12 in a 10-row grid gives "getcell: r (12) ".
    const char* which = c < 0 || c >= colcount() ? "c" : r < 0 || r >= rowcount() ? "r" : nullptr;
    if (which == nullptr)
        return true;
    warn(std::string(routine) + which + " (" + std::to_string(*which == 'c' ? c : r) + ") ",
         msg::kOutOfRange);
    return false;
}

std::string TdynGrid::getcell(int32_t c, int32_t r) const {
    // An out-of-range cell warns and returns an empty string; otherwise the text is returned as a
    // copy.
    if (!checkcell("getcell: ", c, r))
        return {};
    return std::string(fdaten[static_cast<size_t>(c)].get(static_cast<size_t>(r)));
}

void TdynGrid::setcell(int32_t c, int32_t r, std::string_view value) {
    if (!checkcell("setcell: ", c, r))
        return;
    // The write happens under fcs_Base, but the repaint runs after the lock is released. A failed
    // write warns and skips the repaint.
    try {
        std::lock_guard guard(fcs_Base);
        fdaten[static_cast<size_t>(c)].set(static_cast<size_t>(r), value);
    } catch (const std::exception&) {  // longer than a cell holds, or no memory
        warn("setcell: ", msg::kNoMemory);
        return;
    }
    repaint(r);
}

void TdynGrid::setcells(int32_t c, int32_t first, const std::vector<std::string_view>& values) {
    const auto last = first + static_cast<int32_t>(values.size()) - 1;
    // values.empty() is tested first, because last would otherwise be first - 1. Checking only the
    // first and last rows covers the contiguous range. For example, first 3 with 4 values writes
    // rows 3 to 6 and needs rowcount() above 6.
    if (values.empty() || !checkcell("setcell: ", c, first) || !checkcell("setcell: ", c, last))
        return;
    try {
        std::lock_guard guard(fcs_Base);
        for (size_t i = 0; i < values.size(); ++i)
            fdaten[static_cast<size_t>(c)].set(static_cast<size_t>(first) + i, values[i]);
    } catch (const std::exception&) {
        warn("setcell: ", msg::kNoMemory);
        return;
    }
    repaintrows(first, last);
}

void TdynGrid::appendvalue(std::string_view value) {
    int32_t rows = rowcount();
    // On an empty grid this adds row 0. Otherwise the last row is reused when its column 0 cell is
    // blank after trimView. With no columns, setrowcount and setcell only warn.
    if (rows == 0 || !trimView(getcell(0, rows - 1)).empty())
        setrowcount(++rows);
    setcell(0, rows - 1, value);
}

int32_t TdynGrid::row() const {
    // Row and column come from the display; without one both are -1, and setrow and setcol do
    // nothing.
    return fdrawgrid ? fdrawgrid->currentRow() : -1;
}
int32_t TdynGrid::col() const {
    return fdrawgrid ? fdrawgrid->currentCol() : -1;
}

void TdynGrid::setrow(int32_t r) {
    if (fdrawgrid)
        fdrawgrid->setCurrentCell(fdrawgrid->currentCol(), r);
}

void TdynGrid::setcol(int32_t c) {
    if (fdrawgrid)
        fdrawgrid->setCurrentCell(c, fdrawgrid->currentRow());
}

void TdynGrid::sethighlightrow(int32_t r) {
    const int32_t old = fhlrow;
    // Any negative row means none (-1). The old row is repainted to remove its highlight, then the
    // new row is repainted. Setting the same row again repaints it once.
    fhlrow = r < 0 ? -1 : r;
    if (old >= 0 && old != fhlrow)
        repaint(old);
    if (fhlrow >= 0)
        repaint(fhlrow);
}

void TdynGrid::setinvisiblecols(int32_t n) {
    // syncdisplay reports colcount() minus this count to the display, never below 0.
    fccinvis = std::max(n, 0);
    syncdisplay();
}

int32_t TdynGrid::indexofCIS(std::string_view ssearchkey, int32_t col) const {
    // An out-of-range column gives -1 without a warning, unlike getcell.
    if (col < 0 || col >= colcount())
        return -1;
    const rowdata& column = fdaten[static_cast<size_t>(col)];
    for (int32_t r = 0; r < rowcount(); ++r) {
        if (equalsfolded(column.get(static_cast<size_t>(r)), ssearchkey))
            return r;
    }
    return -1;
}

void TdynGrid::setdrawgrid(TdynGridDisplay* grid) {
    // The grid never deletes the display. The new display gets the current counts at once.
    fdrawgrid = grid;
    syncdisplay();
}

void TdynGrid::syncdisplay() {
    std::lock_guard guard(fcs_Graphic);
    if (fdrawgrid == nullptr)
        return;
    const int32_t rows = rowcount();
    const int32_t cols = std::max(colcount() - fccinvis, 0);
    // setDisplayCounts is called only when a count differs, so unchanged counts cause no display
    // work. The display's methods run while fcs_Graphic is held.
    if (fdrawgrid->displayRowCount() != rows || fdrawgrid->displayColCount() != cols) {
        fdrawgrid->setDisplayCounts(rows, cols);
    }
}

void TdynGrid::repaint(int32_t r) {
    std::lock_guard guard(fcs_Graphic);
    // Nothing is repainted without a display or while autorepaint is off, which is the default. A
    // negative row repaints the whole grid; any other row is repainted only if visible.
    if (fdrawgrid == nullptr || !fdrawgrid_autorepaint)
        return;
    if (r < 0 || fdrawgrid->isRowVisible(r))
        fdrawgrid->repaintRow(r);
}

void TdynGrid::repaintrows(int32_t first, int32_t last) {
    std::lock_guard guard(fcs_Graphic);
    if (fdrawgrid == nullptr || !fdrawgrid_autorepaint)
        return;
    for (int32_t r = first; r <= last; ++r) {
        if (fdrawgrid->isRowVisible(r))
            fdrawgrid->repaintRow(r);
    }
}

int32_t TdynGrid::subcolumnwidth(int32_t c, int32_t k) const {
    // Widths are stored only for the first kSubColumnInfoColumns columns and kSubColumnsMax
    // sub-columns. Any other pair reads the default width, and setsubcolumnwidth ignores it.
    if (c < 0 || c >= kSubColumnInfoColumns || k < 0 || k >= kSubColumnsMax) {
        return kSubColumnDefaultWidth;
    }
    return fdrawgrid_columnsubinf[static_cast<size_t>(c)][static_cast<size_t>(k)];
}

void TdynGrid::setsubcolumnwidth(int32_t c, int32_t k, int32_t width) {
    if (c < 0 || c >= kSubColumnInfoColumns || k < 0 || k >= kSubColumnsMax)
        return;
    fdrawgrid_columnsubinf[static_cast<size_t>(c)][static_cast<size_t>(k)] = width;
}

std::string TdynGrid::displaytext(int32_t c, int32_t r) const {
    if (c < 0 || c >= colcount() || r < 0 || r >= rowcount())
        return {};
    std::string_view value = fdaten[static_cast<size_t>(c)].get(static_cast<size_t>(r));
    // A text without "¿" is returned unchanged; otherwise each "¿" becomes the sub-separator. For
    // example, "a¿b" with ", " gives "a, b". Unlike getcell, an out-of-range cell quietly gives an
    // empty string.
    if (value.find(kSubValueSeparator) == std::string_view::npos)
        return std::string(value);
    return replaceall(value, kSubValueSeparator, fdrawgrid_columnsubseparator);
}

std::vector<RSubCell> TdynGrid::subcells(int32_t c, int32_t r) const {
    std::vector<RSubCell> cells;
    if (c < 0 || c >= colcount() || r < 0 || r >= rowcount())
        return cells;
    std::string_view value = fdaten[static_cast<size_t>(c)].get(static_cast<size_t>(r));
    // Sub-values are placed left to right from kCellTextLeft, each one advancing by its width plus
    // kSubColumnGap. With default widths of 45, "a¿b" puts a at 2 and b at 52.
    int32_t left = kCellTextLeft;
    int32_t k = 0;
    for (std::string_view part : splitsubvalues(value)) {
        int32_t width = subcolumnwidth(c, k++);
        cells.push_back({std::string(part), left, width});
        left += width + kSubColumnGap;
    }
    return cells;
}

}  // namespace pk
