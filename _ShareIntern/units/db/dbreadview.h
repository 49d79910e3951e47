#pragma once
// Read access to the cells a table keeps in memory without copying them. The view holds the
// table's guard while it lives, so the cells it hands out stay as they are until it ends.
#include <cstdint>
#include <string_view>

#include "_ShareIntern/units/db/dbdyngridbase_unit.h"

namespace pk {

class TDbReadView {
  public:
    explicit TDbReadView(TDbDynGridBase& grid)
        : fgrid(grid),
          flock(grid.fcs_Base),
          frows(grid.rowcount()),
          fcols(static_cast<int64_t>(grid.fdaten.size())) {}
    TDbReadView(const TDbReadView&) = delete;
    TDbReadView& operator=(const TDbReadView&) = delete;

    int64_t rowcount() const { return frows; }
    int64_t colcount() const { return fcols; }

    // Whether the cell lives in memory (not only in the file); false outside the table.
    bool inMemory(int64_t c, int64_t r) const {
        return inside(c, r) && !column(c).isMarker(static_cast<size_t>(r));
    }
    // The stored bytes of a cell in memory (see inMemory), valid while the view lives.
    std::string_view cell(int64_t c, int64_t r) const {
        return column(c).get(static_cast<size_t>(r));
    }
    // Where a cell in memory lies (empty when it does not) and where a row's state lies, for
    // fetching ahead. Callers issue the prefetch in their own loop: GCC drops a call to a
    // function that does nothing but prefetch, counting it free of side effects.
    std::string_view cellAhead(int64_t c, int64_t r) const {
        return inMemory(c, r) ? cell(c, r) : std::string_view{};
    }
    const void* rowAhead(int64_t r) const {
        return r >= 0 && r < rowcount() ? &fgrid.fdbrowsinf[static_cast<size_t>(r)] : nullptr;
    }
    // Whether the row has a record: neither deleted nor only created in memory (db_checkrow).
    bool rowexists(int64_t r) const {
        if (r < 0 || r >= rowcount() || fgrid.fdbmode == 0) {
            return false;
        }
        const char state = fgrid.fdbrowsinf[static_cast<size_t>(r)].state;
        return state != ri_empty && state != ri_C;
    }

  private:
    bool inside(int64_t c, int64_t r) const {
        return c >= 0 && c < colcount() && r >= 0 && r < rowcount() &&
               static_cast<size_t>(r) < column(c).size();
    }
    const TDbCellColumn& column(int64_t c) const { return fgrid.fdaten[static_cast<size_t>(c)]; }

    const TDbDynGridBase& fgrid;
    TExtCriticalSectionLock flock;
    const int64_t frows;  // no row or column comes or goes while the guard is held
    const int64_t fcols;
};

}  // namespace pk
