// Writing rows through to their records: dbf_fileupdate with its steps _del and _ins.
#include <algorithm>

#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbdyngridfilehandler_unit.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"

namespace pk {

using namespace dbformat;

namespace {

std::string rowPrefix(std::string_view prefix, int64_t row) {
    return std::string(prefix) + "row (" + std::to_string(row) + ") ";
}

// The 13 bytes that flag a record as deleted.
constexpr std::string_view kDeletedHead = "0000000000\t1\x05";

}  // namespace

// The checks run before anything is read or written, so a refused update leaves both the file and
// memory untouched. Created rows go to the last loaded file; with three files that is index 2.
// Every other row goes back to the file its record came from.
bool TDbDynGridFileHandler::dbf_fileupdate(int64_t row) {
    if (!fcs_Base.IsActive()) {
        throw EAssertionFailed("dbf_fileupdate() fcs_Base not active!");
    }
    // A mode of 0 refuses every update.
    if (fdbmode == 0) {
        dialogs().warning(std::string(dbmsg::kUpdateFile) +
                          dbFormat(dbmsg::kNotInMode, {std::to_string(fdbmode)}));
        return false;
    }
    // Range is checked before fdbrowsinf is indexed; row -1, or row 10 of a 10-row table, is
    // reported and not read.
    if (row < 0 || row >= rowcount()) {
        warnSourced(rowPrefix(dbmsg::kUpdateFile, row), dbmsg::kOutOfRange);
        return false;
    }
    const RDbRowInf& inf = fdbrowsinf[static_cast<size_t>(row)];
    // A created row has no file of its own and needs at least one loaded file to append to.
    if (inf.state == ri_C && fdbnamen.empty()) {
        dialogs().warning(std::string(dbmsg::kUpdateFile) + "create " +
                          std::string(dbmsg::kUnknownFile));
        return false;
    }
    // Any other row must name a loaded file; empty row info means there is no record to rewrite or
    // delete.
    if (inf.state != ri_C && (inf.empty() || inf.file >= fdbnamen.size())) {
        dialogs().warning(std::string(dbmsg::kUpdateFile) + std::to_string(row) + " " +
                          std::string(dbmsg::kUnknownFile));
        return false;
    }
    size_t target = inf.state == ri_C ? fdbnamen.size() - 1 : inf.file;
    dbrowdata values;
    // This runs before the file is opened, so a row that cannot supply all its values never
    // reaches the file.
    if (!collectValues(row, values)) {
        return false;
    }
    std::string datei = filepath(target);
    SharedFile* file = nullptr;
    bool readonly = false;
    if (!dbf_getopenfile(datei, file, readonly)) {
        dialogs().warning(std::string(dbmsg::kAddLoadOpen) + dbFormat(dbmsg::kOpenError, {datei}));
        return false;
    }
    if (readonly) {
        return true;  // nothing can be written; the row keeps its state
    }
    // writeRecord reports failure only by EDbError. It is caught here so the row keeps its values
    // in memory and its state.
    try {
        writeRecord(row, values);
    } catch (const EDbError& e) {
        warnSourced(dbmsg::kUpdateFile, e.what());
        return false;
    }
    // Values leave memory only once the file holds them, so a failed write loses nothing.
    releaseRowMemory(row);
    return true;
}

// Takes each column's cell for the row. Columns holding a marker are filled from the row's record
// in the file, which is read once. For example, with three columns and a marker only in column 1,
// columns 0 and 2 come from memory and column 1 from the file.
bool TDbDynGridFileHandler::collectValues(int64_t row, dbrowdata& values) {
    size_t r = static_cast<size_t>(row);
    values.resize(fdaten.size());
    bool markers = false;
    for (size_t k = 0; k < fdaten.size(); ++k) {
        values[k] = fdaten[k].get(r);
        markers = markers || fdaten[k].isMarker(r);
    }
    // A created row has no record in any file yet, so its markers cannot be filled.
    if (markers && fdbrowsinf[r].state != ri_C) {
        dbrowdata fromFile;
        if (!dbfgetrowfromfile(row, fromFile)) {
            warnSourced(dbmsg::kDbGetRow,
                        dbFormat(dbmsg::kReloadRecordFailed, {std::to_string(row)}));
            return false;
        }
        for (size_t k = 0; k < fdaten.size(); ++k) {
            if (fdaten[k].isMarker(r)) {
                // A file record with fewer fields than the table leaves the missing columns empty.
                values[k] = k < fromFile.size() ? fromFile[k] : std::string();
            }
        }
    }
    // Checked after the fill, so this catches any value that neither memory nor the file could
    // supply.
    for (const std::string& value : values) {
        if (value == kNotLoaded) {
            dialogs().warning(dbmsg::kUnbufferedField);
            return false;
        }
    }
    return true;
}

// The row's state decides the work. A created row is appended with a new position. An updated row
// is deleted and written again under its old file and position. A deleted row is only flagged. A
// row in state ri_N needs nothing.
void TDbDynGridFileHandler::writeRecord(int64_t row, dbrowdata& values) {
    RDbRowInf& inf = fdbrowsinf[static_cast<size_t>(row)];
    switch (inf.state) {
        case ri_C:
            _ins(fdbnamen.size() - 1, -1, values, row);
            return;
        case ri_U: {
            // The copy is needed because _del resets the row info to empty.
            RDbRowInf old = inf;
            _del(row);
            try {
                _ins(old.file, old.position, values, row);
            } catch (const EDbError&) {
                // The rethrow lets dbf_fileupdate report the failure after the old record has been
                // restored.
                undoDelete(row, old);
                throw;
            }
            return;
        }
        case ri_D:
            _del(row);
            return;
        case ri_N:
            return;
        default:
            throw EDbError("dbdaten in " + std::to_string(row) + " ungültig! (" + getrowinf(row) +
                           ")");
    }
}

// Mode 9 keeps every column in memory. Otherwise a column stays only when the mode is non-zero and
// its setting is on; every other column gets a marker, so collectValues reloads it from the file
// later. With mode 1 and settings {true,false}, only column 1 is marked.
void TDbDynGridFileHandler::releaseRowMemory(int64_t row) {
    if (fdbmemorymode == 9) {
        return;
    }
    size_t r = static_cast<size_t>(row);
    for (size_t k = 0; k < fdaten.size(); ++k) {
        bool kept =
            fdbmemorymode != 0 && k < Fdbindexeinstellungen.size() && Fdbindexeinstellungen[k];
        if (!kept && !fdaten[k].isMarker(r)) {
            fdaten[k].setMarker(r);
        }
    }
}

// A file that cannot be opened counts as a failure, and so does a read-only one; both throw
// EDbError with failText.
SharedFile& TDbDynGridFileHandler::writableFile(size_t fileIndex, std::string_view failText) {
    SharedFile* file = nullptr;
    bool readonly = false;
    if (!dbf_getopenfile(filepath(fileIndex), file, readonly) || readonly) {
        throw EDbError(std::string(failText));
    }
    return *file;
}

// The position digits at the record's offset must match the row's position before the head is
// overwritten. Because of the && chain, nothing is written when the read, the parse or the match
// fails. The freed span becomes a slot for later inserts.
void TDbDynGridFileHandler::_del(int64_t row) {
    RDbRowInf& inf = fdbrowsinf[static_cast<size_t>(row)];
    SharedFile& file = writableFile(inf.file, dbmsg::kDelFailed);
    char digits[kNumberWidth];
    size_t got = 0;
    FileError error;
    int64_t found = 0;
    bool ok = file.readAt(static_cast<uint64_t>(inf.offset), digits, sizeof digits, got, error) &&
              got == sizeof digits && dbParseInt(std::string_view(digits, got), found) &&
              found == inf.position &&
              file.writeAt(static_cast<uint64_t>(inf.offset), kDeletedHead.data(),
                           kDeletedHead.size(), error);
    if (!ok) {
        throw EDbError(std::string(dbmsg::kDelFailed));
    }
    addFreeSlot({inf.offset, inf.length, inf.file, false});
    // After this the row has empty info until _ins fills it again.
    inf = {};
}

// Rewrites the record head with the old position and flag 0. It then drops the slot that _del
// pushed last, which _ins never removes, and restores the row info.
void TDbDynGridFileHandler::undoDelete(int64_t row, const RDbRowInf& old) {
    // The new record could not be written: bring the old one back instead of losing the row.
    std::string head = dbPositionText(old.position) + "\t0\x05";
    FileError error;
    writableFile(old.file, dbmsg::kInsFailed)
        .writeAt(static_cast<uint64_t>(old.offset), head.data(), head.size(), error);
    fdbrowsinfdeleted.pop_back();
    --fdbrowsinfdeletedrowindex;
    fdbrowsinf[static_cast<size_t>(row)] = old;
}

void TDbDynGridFileHandler::addFreeSlot(const RDbFreeSlot& slot) {
    // When the vector is full, capacity grows by fdatamemblockcurrent slots; with 8 slots and a
    // value of 1024 it reserves 1032. A value of 0 leaves the growth to push_back.
    if (fdbrowsinfdeleted.size() == fdbrowsinfdeleted.capacity()) {
        fdbrowsinfdeleted.reserve(fdbrowsinfdeleted.size() +
                                  static_cast<size_t>(fdatamemblockcurrent));
    }
    fdbrowsinfdeleted.push_back(slot);
    fdbrowsinfdeletedrowindex = static_cast<int64_t>(fdbrowsinfdeleted.size()) - 1;
}

// A negative position means a new record numbered maxrec + 1; with maxrec 41 that is 42. The
// record is written into the first free slot that fits, otherwise at the file's end. The row then
// holds the new offset and length with state ri_N.
void TDbDynGridFileHandler::_ins(size_t fileIndex, int64_t position, const dbrowdata& values,
                                 int64_t row) {
    if (fileIndex >= fdbnamen.size() || values.size() != fdaten.size()) {
        throw EDbError(std::string(dbmsg::kInsFailed));
    }
    std::string record;
    int64_t p = position;
    if (p < 0) {
        p = fdbnamen[fileIndex].maxrec + 1;
    }
    dbBuildRecord(record, p, values);
    if (record.size() > kMaxRecord) {
        throw EDbError(dbFormat(dbmsg::kRowTooLong,
                                {std::to_string(record.size()), std::to_string(kMaxRecord)}));
    }
    SharedFile& file = writableFile(fileIndex, dbmsg::kInsFailed);
    int64_t offset = 0;
    if (!placeInFreeSlot(fileIndex, record, offset)) {
        appendRecord(file, record, offset);
    }
    // maxrec advances only after the write has succeeded, so a failed insert uses up no number.
    if (position < 0) {
        fdbnamen[fileIndex].maxrec = p;
    }
    // The position is stored as the written text parses back, so the row matches what _del reads
    // at the offset.
    std::string text = dbPositionText(p);
    int64_t stored = 0;
    dbParseInt(text, stored);
    fdbrowsinf[static_cast<size_t>(row)] = {offset, stored, saturatedLength(record.size()),
                                            static_cast<uint16_t>(fileIndex), ri_N};
}

bool TDbDynGridFileHandler::placeInFreeSlot(size_t fileIndex, std::string& record,
                                            int64_t& offset) {
    // Reused slots at the front are skipped for good by advancing ffirstfreeslot, so later
    // searches start after them.
    while (ffirstfreeslot < fdbrowsinfdeleted.size() && fdbrowsinfdeleted[ffirstfreeslot].reused) {
        ++ffirstfreeslot;
    }
    for (size_t i = ffirstfreeslot; i < fdbrowsinfdeleted.size(); ++i) {
        RDbFreeSlot& slot = fdbrowsinfdeleted[i];
        // Slots longer than the record buffer were never written by this format's writer.
        bool fits = !slot.reused && slot.file == fileIndex && slot.length > record.size() &&
                    slot.length <= kRecordBuffer;
        if (!fits) {
            continue;
        }
        record.resize(slot.length, '\0');
        FileError error;
        if (!writableFile(fileIndex, dbmsg::kInsFailed)
                 .writeAt(static_cast<uint64_t>(slot.offset), record.data(), record.size(),
                          error)) {
            throw EDbError(std::string(dbmsg::kInsFailed));
        }
        // The slot is marked only after a successful write, so a failed write leaves it free.
        slot.reused = true;
        offset = slot.offset;
        return true;
    }
    return false;
}

// Appends the separator and the record at the file's end, then writes DC + 1 into the header. The
// offset points past the separator; for a 5000-byte file that is 5001.
void TDbDynGridFileHandler::appendRecord(SharedFile& file, const std::string& record,
                                         int64_t& offset) {
    // DC is read before anything is appended, so a broken header leaves the file unchanged.
    char digits[kNumberWidth];
    size_t got = 0;
    uint64_t size = 0;
    int64_t dc = 0;
    FileError error;
    if (!file.readAt(kDcPos, digits, sizeof digits, got, error) || got != sizeof digits ||
        !dbParseInt(std::string_view(digits, got), dc) || !file.size(size, error)) {
        throw EDbError(std::string(dbmsg::kInsFailed));
    }
    std::string bytes(1, kRecordSep);
    bytes += record;
    std::string count = dbNumber10(dc + 1);
    if (!file.writeAt(size, bytes.data(), bytes.size(), error) ||
        !file.writeAt(kDcPos, count.data(), std::min(count.size(), kNumberWidth), error)) {
        throw EDbError(std::string(dbmsg::kInsFailed));
    }
    offset = static_cast<int64_t>(size) + 1;
}

}  // namespace pk
