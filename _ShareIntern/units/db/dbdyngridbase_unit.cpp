/*
 * Keeps the in-memory grid's capacity in step with its row count. The capacity fmrc is the row
 * count ferc rounded up to a multiple of the grow step. The grow step only rises, through the
 * tiers of growCandidate, until resetgrowstep. Shrinking clears the row information and cells of
 * the dropped rows, so rows that come back start empty. setrowcount_i and setcolcount_i assert
 * that fcs_Base is held.
 */
#include "_ShareIntern/units/db/dbdyngridbase_unit.h"

#include <algorithm>

#include "_ShareIntern/units/db/db_messages.h"
#include "platform/dialogs.h"

namespace pk {

namespace {

// Tiers by expected row count, for example 120000 gives 100000 and 40000 gives 10000.
int64_t growCandidate(int64_t n) {
    if (n > 1000000) {
        return 1000000;
    }
    if (n > 500000) {
        return 500000;
    }
    if (n > 100000) {
        return 100000;
    }
    return n > 50000 ? 50000 : 10000;
}

}  // namespace

TDbDynGridBase::TDbDynGridBase(const std::string& setdebugname)
    : fcs_Base("TDbDynGrid " + setdebugname + " cs_Base"), fdebugname(setdebugname) {}

int64_t TDbDynGridBase::rowcount() const {
    // A table without columns reports 0 rows even when ferc is not 0.
    return colcount() > 0 ? ferc.load() : 0;
}

void TDbDynGridBase::warnSourced(std::string_view prefix, std::string_view text) const {
    dialogs().warning(std::string(prefix) + std::string(text) + dbSource(fdebugname));
}

void TDbDynGridBase::setgrowstep(int64_t expected) {
    // Taking the maximum means a smaller expected count never lowers the step.
    fdatamemblockcurrent = std::max(fdatamemblockcurrent, growCandidate(expected));
}

void TDbDynGridBase::resizeSlots() {
    // Row information and every column get exactly fmrc slots.
    resizeExact(fdbrowsinf, static_cast<size_t>(fmrc));
    for (TDbCellColumn& column : fdaten) {
        column.resize(static_cast<size_t>(fmrc));
    }
}

void TDbDynGridBase::setrowcount_i(int64_t n) {
    assertGuardActive(fcs_Base, dbmsg::kAssertSetRowCount);
    if (n < 0) {
        warnSourced(dbmsg::kSetRowCount, dbmsg::kBelowZero);
        return;
    }
    if (n == ferc) {
        return;
    }
    // When shrinking this clears rows n to ferc-1; when growing, from exceeds to and nothing is
    // cleared.
    clearRows(n, ferc);
    ferc = n;
    setgrowstep(n);
    // Rounds up to a whole step. Example: n 25000 with step 10000 gives 30000. n 60000 first
    // raises the step to 50000 and gives 100000.
    int64_t capacity =
        n <= 0 ? 0 : (n + fdatamemblockcurrent - 1) / fdatamemblockcurrent * fdatamemblockcurrent;
    if (capacity != fmrc) {
        fmrc = capacity;
        resizeSlots();
    }
}

void TDbDynGridBase::addrowcount_i() {
    int64_t n = ferc.load(std::memory_order_relaxed) + 1;
    int64_t step = fdatamemblockcurrent;
    // The capacity setrowcount_i would choose is the one there is: only the count changes.
    bool same = n <= fmrc && fmrc % step == 0 && n > fmrc - step && growCandidate(n) <= step;
    if (!same) {
        setrowcount_i(n);
        return;
    }
    ferc.store(n, std::memory_order_relaxed);
}

void TDbDynGridBase::setcolcount_i(int64_t n) {
    assertGuardActive(fcs_Base, dbmsg::kAssertSetColCount);
    if (n < 0) {
        warnSourced(dbmsg::kSetColCount, dbmsg::kBelowZero);
        return;
    }
    if (n == colcount()) {
        return;
    }
    // With n 0 the columns are dropped but the row information keeps its size.
    fdaten.resize(static_cast<size_t>(n));
    fcolcount = n;
    if (n >= 1) {
        resizeSlots();
    }
}

void TDbDynGridBase::clearRows(int64_t from, int64_t to) {
    // Slots past the row count stay empty, so rows that come back start empty.
    for (int64_t r = std::max<int64_t>(from, 0); r < std::min(to, fmrc); ++r) {
        fdbrowsinf[r] = {};
        for (TDbCellColumn& column : fdaten) {
            column.clear(static_cast<size_t>(r));
        }
    }
}

size_t TDbDynGridBase::memoryBytes() const {
    // Counts reserved capacity rather than size.
    size_t bytes = fdbrowsinf.capacity() * sizeof(RDbRowInf);
    for (const TDbCellColumn& column : fdaten) {
        bytes += column.memoryBytes();
    }
    return bytes;
}

}  // namespace pk
