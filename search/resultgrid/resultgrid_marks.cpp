// Mark state of result rows: kept in column 0 as the first character.
#include <utility>

#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

// Rows outside the grid count as unmarked, and the bounds test comes first so that no cell outside
// the grid is read; a row is marked exactly when column 0 starts with kMarkChar.
bool TResultGrid::ismarked(int32_t r) const {
    return r >= 0 && r < fgrid.rowcount() && fgrid.getcell(kRgColText, r).starts_with(kMarkChar);
}

std::string TResultGrid::markprefix(int32_t r) const {
    return std::string(ismarked(r) ? kMarkChar : kUnmarkedPrefix);
}

// Rebuilds column 0 from the prefix and displayname, so the name comes back trimmed; the cell is
// written only when the text changes.
void TResultGrid::setmark(int32_t r, bool marked) {
    const std::string old = fgrid.getcell(kRgColText, r);
    const std::string text = std::string(marked ? kMarkChar : kUnmarkedPrefix) + displayname(r);
    if (text != old) {
        fgrid.setcell(kRgColText, r, text);
    }
}

// The bounds may come in either order; if any row of the range lies outside the grid, nothing is
// changed.
void TResultGrid::markrows(int32_t r1, int32_t r2, bool alsounmark) {
    if (r1 > r2) {
        std::swap(r1, r2);
    }
    if (r1 < 0 || r2 >= fgrid.rowcount()) {
        return;
    }
    for (int32_t r = r1; r <= r2; ++r) {
        // Blank rows, such as the trailing empty one, never get a mark.
        if (isblank(r)) {
            continue;
        }
        if (!ismarked(r)) {
            setmark(r, true);
        } else if (alsounmark) {
            setmark(r, false);
        }
    }
}

void TResultGrid::unmarkall() {
    for (int32_t r = 0; r < fgrid.rowcount(); ++r) {
        if (ismarked(r)) {
            setmark(r, false);
        }
    }
}

int32_t TResultGrid::countmarked() const {
    int32_t n = 0;
    for (int32_t r = 0; r < fgrid.rowcount(); ++r) {
        n += ismarked(r) ? 1 : 0;
    }
    return n;
}

bool TResultGrid::markallcommand(int32_t currentRow) {
    if (isblank(currentRow)) {
        dialogs().information(rgmsg::kErstSuchen);
        return false;
    }
    // alsounmark is false, so rows that are already marked stay marked instead of toggling.
    markrows(0, fgrid.rowcount() - 1, false);
    return true;
}

bool TResultGrid::unmarkallcommand(int32_t currentRow) {
    if (isblank(currentRow)) {
        dialogs().information(rgmsg::kErstSuchen);
        return false;
    }
    unmarkall();
    return true;
}

}  // namespace pk
