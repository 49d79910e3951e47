#pragma once
// In-memory half of the table store: text cells in a fixed number of columns and a growing
// number of rows, plus one row-information entry per row tying it to its file record.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "_ShareCommunity/synobj/synobj_unit.h"
#include "_ShareIntern/units/db/dbcellcolumn.h"
#include "_ShareIntern/units/db/dbrowinf.h"
#include "_ShareIntern/units/db/dbtypes.h"

namespace pk {

// Resizes to exactly `n` elements without the doubling slack of push_back growth.
template <typename V>
void resizeExact(V& v, size_t n) {
    if (n > v.capacity()) {
        v.reserve(n);
    }
    v.resize(n);
    if (n < v.capacity() / 2) {
        v.shrink_to_fit();
    }
}

// An attached table file.
struct dbnamenrecord {
    std::string dbname;     // base name, lower case: the file's identity in row information
    int64_t maxrec = 0;     // highest record position seen or issued
    std::string dateiname;  // base name as given, used to build the path (case-sensitive systems)
};

class TDbDynGridBase {
  public:
    explicit TDbDynGridBase(const std::string& setdebugname);
    virtual ~TDbDynGridBase() = default;
    TDbDynGridBase(const TDbDynGridBase&) = delete;
    TDbDynGridBase& operator=(const TDbDynGridBase&) = delete;

    int64_t colcount() const { return fcolcount.load(std::memory_order_acquire); }
    // 0 while there are no columns.
    int64_t rowcount() const;

    // Both must run under the base guard.
    virtual void setcolcount_i(int64_t n);
    virtual void setrowcount_i(int64_t n);
    // setrowcount_i(rowcount() + 1) for a caller that holds the guard already, without its
    // checks while the capacity stays as it is (loading adds rows one by one).
    void addrowcount_i();

    // Raises the capacity growth step for an expected row count; never shrinks it.
    void setgrowstep(int64_t expected);
    void resetgrowstep() { fdatamemblockcurrent = kGrowStepStart; }

    // Inspection (tests, pkctl): capacity, grow step, memory mode, debug name.
    int64_t capacity() const { return fmrc; }
    int64_t growstep() const { return fdatamemblockcurrent; }
    uint8_t memorymode() const { return fdbmemorymode; }
    const std::string& debugname() const { return fdebugname; }
    TExtCriticalSection& guard() { return fcs_Base; }
    // Bytes held by the cells and row information.
    size_t memoryBytes() const;

    static constexpr int64_t kGrowStepStart = 10000;

  protected:
    friend class TDbReadView;  // cells and row states read in place under the guard

    // Warning "TDbDynGrid: <routine>: <text>" + "\n\r" + "Quelle:" + debug name.
    void warnSourced(std::string_view prefix, std::string_view text) const;
    void resizeSlots();
    void clearRows(int64_t from, int64_t to);

    int64_t fmrc = 0;
    std::atomic<int64_t> ferc{0};
    TExtCriticalSection fcs_Base;
    std::string fdbpfad;
    std::vector<dbnamenrecord> fdbnamen;
    uint8_t fdbmemorymode = 5;
    int64_t fdbmode = 0;
    int64_t fdatamemblockcurrent = kGrowStepStart;
    std::vector<TDbCellColumn> fdaten;
    std::vector<RDbRowInf> fdbrowsinf;
    std::vector<RDbFreeSlot> fdbrowsinfdeleted;
    int64_t fdbrowsinfdeletedrowindex = -1;
    std::string fdebugname;
    std::atomic<int64_t> fcolcount{0};
};

}  // namespace pk
