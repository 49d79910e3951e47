// Row and cell operations of TDbDynGrid.
#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "platform/dialogs.h"

namespace pk {

namespace {

// Fills the mode number into the one %d of kNotInMode.
std::string modeText(int64_t mode) {
    return dbFormat(dbmsg::kNotInMode, {std::to_string(mode)});
}

// Example: rowPrefix(kAddRow, 7) gives "TDbDynGrid: addrow: row (7) ".
std::string rowPrefix(std::string_view prefix, int64_t row) {
    return std::string(prefix) + "row (" + std::to_string(row) + ") ";
}

std::string joined(std::string_view a, std::string_view b) {
    return std::string(a) + std::string(b);
}

}  // namespace

// Replaces control bytes 0 to 8 and the not-loaded character with spaces, so a stored value can
// never read as the marker. Where char is signed, UTF-8 bytes above 0x7F are negative and are
// kept.
std::string TDbDynGrid::cleanvalue(std::string value) {
    for (char& c : value) {
        if ((c >= 0 && c <= 8) || c == kNotLoadedChar) {
            c = ' ';
        }
    }
    return value;
}

// Mode 0 refuses every row operation that calls this; the warning names the routine and the mode.
bool TDbDynGrid::refuseInMode0(std::string_view prefix) {
    if (fdbmode != 0) {
        return false;
    }
    dialogs().warning(joined(prefix, modeText(fdbmode)));
    return true;
}

// Measures the record these values would make in the file and refuses it when it is longer than
// dbformat::kMaxRecord, which is also the head room in front of each TDbBlockReader block.
bool TDbDynGrid::refuseTooLong(std::string_view prefix, const dbrowdata& values) {
    size_t length = dbRecordLength(values);
    if (length <= dbformat::kMaxRecord) {
        return false;
    }
    dialogs().warning(
        joined(prefix, dbFormat(dbmsg::kRowTooLong,
                                {std::to_string(length), std::to_string(dbformat::kMaxRecord)})));
    return true;
}

// The caller must hold fcs_Base. set throws std::length_error for a value longer than kMaxValue;
// that ends the loop, so later columns keep their old values, and the exception becomes a warning.
void TDbDynGrid::storeValues(std::string_view prefix, int64_t row, const dbrowdata& values) {
    try {
        for (size_t k = 0; k < values.size(); ++k) {
            fdaten[k].set(static_cast<size_t>(row), cleanvalue(values[k]));
        }
    } catch (const std::exception& e) {
        dialogs().warning(joined(prefix, dbmsg::kExceptionSuffix) + e.what());
    }
}

// Reuses the last row when its info is empty; otherwise it grows the table by one row. Must run
// under fcs_Base, because setrowcount_i asserts the guard.
int64_t TDbDynGrid::newRowIndex() {
    int64_t last = ferc - 1;
    if (last >= 0 && fdbrowsinf[static_cast<size_t>(last)].empty()) {
        return last;
    }
    setrowcount_i(ferc + 1);
    return ferc - 1;
}

int32_t TDbDynGrid::db_addrow(const dbrowdata& newdata) {
    // All checks run before fcs_Base is taken, so a warning plus -1 means nothing changed.
    if (refuseInMode0(dbmsg::kAddRow)) {
        return -1;
    }
    if (static_cast<int64_t>(newdata.size()) != colcount()) {
        dialogs().warning(joined(dbmsg::kAddRow, dbmsg::kColCountMismatch));
        return -1;
    }
    if (refuseTooLong(dbmsg::kAddRow, newdata)) {
        return -1;
    }
    // Entering the guard again on this thread throws, so no method called below may take fcs_Base
    // itself.
    TExtCriticalSectionLock lock(fcs_Base);
    int64_t row = newRowIndex();
    // The row starts in state ri_C, which db_checkrow and db_getrecinf treat as having no file
    // record yet.
    fdbrowsinf[static_cast<size_t>(row)] = RDbRowInf{0, 0, 0, 0, ri_C};
    storeValues(dbmsg::kAddRow, row, newdata);
    // A failed file update only warns: the row stays in memory and its index is still returned.
    if (!dbf_fileupdate(row)) {
        warnSourced(rowPrefix(dbmsg::kAddRow, row), dbmsg::kUpdateFailed);
    }
    return static_cast<int32_t>(row);
}

bool TDbDynGrid::db_updaterow(int64_t r, const dbrowdata& updateddata) {
    if (refuseInMode0(dbmsg::kUpdateRow)) {
        return false;
    }
    // db_checkrow takes fcs_Base itself, so it must run before the lock below is taken.
    if (!db_checkrow(r)) {
        dialogs().warning(joined(dbmsg::kUpdateRow, dbmsg::kRowDeleted));
        return false;
    }
    if (static_cast<int64_t>(updateddata.size()) != colcount()) {
        dialogs().warning(joined(dbmsg::kUpdateRow, dbmsg::kColCountMismatch));
        return false;
    }
    if (refuseTooLong(dbmsg::kUpdateRow, updateddata)) {
        return false;
    }
    TExtCriticalSectionLock lock(fcs_Base);
    RDbRowInf& inf = fdbrowsinf[static_cast<size_t>(r)];
    if (inf.empty()) {
        // Deleted by another thread since the check above.
        dialogs().warning(rowPrefix(dbmsg::kUpdateRow, r) + "interne dbrowsinf ungültig!" +
                          dbSource(fdebugname));
        return false;
    }
    // A row still in ri_C stays a creation; any other live row becomes ri_U.
    if (inf.state != ri_C) {
        inf.state = ri_U;
    }
    storeValues(dbmsg::kUpdateRow, r, updateddata);
    if (!dbf_fileupdate(r)) {
        warnSourced(rowPrefix(dbmsg::kUpdateRow, r), dbmsg::kUpdateFailed);
    }
    return true;
}

bool TDbDynGrid::db_delrow(int64_t r) {
    if (refuseInMode0(dbmsg::kDeleteRow)) {
        return false;
    }
    if (r < 0 || r >= rowcount()) {
        dialogs().warning(joined(dbmsg::kDeleteRowRange, dbmsg::kOutOfRange));
        return false;
    }
    if (!db_checkrow(r)) {
        dialogs().warning(joined(dbmsg::kDeleteRow, dbmsg::kRowDeleted));
        return false;
    }
    TExtCriticalSectionLock lock(fcs_Base);
    RDbRowInf& inf = fdbrowsinf[static_cast<size_t>(r)];
    // Kept so that a failed file update can put the row back as it was.
    RDbRowInf before = inf;
    inf.state = ri_D;
    if (!dbf_fileupdate(r)) {
        // The record is still live: the row stays as it was.
        if (fdbrowsinf[static_cast<size_t>(r)].state == ri_D) {
            fdbrowsinf[static_cast<size_t>(r)] = before;
        }
        dialogs().warning(rowPrefix(dbmsg::kDelRow, r) + std::string(dbmsg::kUpdateFailed) +
                          dbSource(fdebugname));
        return false;
    }
    // Cells are cleared only once the deletion has reached the file.
    for (TDbCellColumn& column : fdaten) {
        column.clear(static_cast<size_t>(r));
    }
    return true;
}

bool TDbDynGrid::db_checkrow(int64_t r) {
    // ferc is read atomically before the lock is taken. Rows that are empty or in state ri_C are
    // reported as not present.
    if (r < 0 || r >= ferc.load() || fdbmode == 0) {
        return false;
    }
    TExtCriticalSectionLock lock(fcs_Base);
    char state = fdbrowsinf[static_cast<size_t>(r)].state;
    return state != ri_empty && state != ri_C;
}

// Returns whether any cell holds the not-loaded marker; such cells read as kNotLoaded in dbdata.
bool TDbDynGrid::readRowCells(int64_t r, dbrowdata& dbdata) {
    TExtCriticalSectionLock lock(fcs_Base);
    dbdata.resize(fdaten.size());
    bool markers = false;
    for (size_t k = 0; k < fdaten.size(); ++k) {
        dbdata[k] = fdaten[k].get(static_cast<size_t>(r));
        markers = markers || fdaten[k].isMarker(static_cast<size_t>(r));
    }
    return markers;
}

// Replaces the whole row with the file's values, not only the marked cells; columns the file lacks
// become empty.
bool TDbDynGrid::reloadMarkers(int64_t r, dbrowdata& dbdata) {
    TExtCriticalSectionLock lock(fcs_Base);
    dbrowdata fromFile;
    if (!dbfgetrowfromfile(r, fromFile)) {
        return false;
    }
    for (size_t k = 0; k < dbdata.size(); ++k) {
        dbdata[k] = k < fromFile.size() ? fromFile[k] : std::string();
    }
    return true;
}

bool TDbDynGrid::db_getrow(int64_t r, dbrowdata& dbdata) {
    if (!db_checkrow(r)) {
        dialogs().warning(joined(dbmsg::kGetRow, dbmsg::kRowDeleted));
        return false;
    }
    // Each helper takes fcs_Base on its own after db_checkrow has released it, so no entry nests.
    // A failed reload only warns and still returns true, leaving the marker text in dbdata.
    if (readRowCells(r, dbdata) && !reloadMarkers(r, dbdata)) {
        warnSourced(dbmsg::kDbGetRow, dbmsg::kReloadFailed);
    }
    return true;
}

// Reads the row straight from the file in stored form, without using the cells; a failure gives no
// warning.
bool TDbDynGrid::db_getrowstored(int64_t r, dbrowdata& dbdata) {
    if (!db_checkrow(r)) {
        return false;
    }
    TExtCriticalSectionLock lock(fcs_Base);
    return dbfgetrowfromfile(r, dbdata, TFieldBytes::stored);
}

// The outputs are reset first, so every false return leaves an empty name and -1.
bool TDbDynGrid::db_getrecinf(int64_t r, std::string& dname, int64_t& rec) {
    dname.clear();
    rec = -1;
    if (refuseInMode0(dbmsg::kGetRecInf)) {
        return false;
    }
    if (r < 0 || r >= rowcount()) {
        return false;
    }
    TExtCriticalSectionLock lock(fcs_Base);
    const RDbRowInf& inf = fdbrowsinf[static_cast<size_t>(r)];
    // Rows in ri_C have no file record yet; the file index is checked against the size of
    // fdbnamen.
    if (inf.empty() || inf.state == ri_C || inf.file >= fdbnamen.size()) {
        return false;
    }
    dname = fdbnamen[inf.file].dbname;
    rec = inf.position;
    return true;
}

// Index errors warn and return an empty string.
std::string TDbDynGrid::getcell(int64_t c, int64_t r) {
    if (c < 0 || c >= colcount()) {
        warnSourced(std::string(dbmsg::kGetCell) + "col (" + std::to_string(c) + ")  ",
                    dbmsg::kOutOfRange);
        return {};
    }
    if (r < 0 || r >= rowcount()) {
        warnSourced(std::string(dbmsg::kGetCell) + "row (" + std::to_string(r) + ")  ",
                    dbmsg::kOutOfRange);
        return {};
    }
    {
        TExtCriticalSectionLock lock(fcs_Base);
        const TDbCellColumn& column = fdaten[static_cast<size_t>(c)];
        // A cell without the marker is returned directly while the lock is held.
        if (!column.isMarker(static_cast<size_t>(r))) {
            return std::string(column.get(static_cast<size_t>(r)));
        }
    }
    // The lock is already released here, because db_getrow takes fcs_Base again and a nested Enter
    // throws EAssertionFailed.
    dbrowdata row;
    // A cell that still reads as kNotLoaded after the reload counts as a failure.
    if (!db_getrow(r, row) || row[static_cast<size_t>(c)] == kNotLoaded) {
        warnSourced(dbmsg::kGetCell, dbmsg::kReloadFailed);
        return {};
    }
    return row[static_cast<size_t>(c)];
}

}  // namespace pk
