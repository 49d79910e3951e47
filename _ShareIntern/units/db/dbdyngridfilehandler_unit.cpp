/*
 * Opens, creates, closes and reads back table files. An opened file is kept in Fdbfiles under its
 * lower-cased, trimmed path, opened on first use and reused until dbf_closeallfiles. Reading a row
 * takes the row information's file index, offset, length and position, reads that span, and
 * accepts it only when the record's leading number equals the expected position. It then splits
 * the rest into fields. Each dbf_ routine and dbfgetrowfromfile throws EAssertionFailed when
 * called without fcs_Base.
 */
#include "_ShareIntern/units/db/dbdyngridfilehandler_unit.h"

#include <filesystem>

#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

using namespace dbformat;

namespace {

void assertGuard(const TExtCriticalSection& cs, const char* routine) {
    if (!cs.IsActive()) {
        throw EAssertionFailed(std::string(routine) + "() fcs_Base not active!");
    }
}

// A sharing violation gets the busy text instead of the system text; both forms end with the
// numeric code.
std::string fileErrorText(std::string_view pattern, const std::string& datei, const FileError& e) {
    std::string text = dbFormat(pattern, {datei});
    text += kMsgBreak;
    if (e.code == kSharingViolation) {
        return text + std::string(dbmsg::kFileBusy) + " (err=" + std::to_string(e.code) + ")";
    }
    return text + e.text + "(err=" + std::to_string(e.code) + ")";
}

// Paths are compared after trimming and ASCII lower-casing, so case differences map to one entry.
std::string fileKey(const std::string& datei) {
    return lowerAscii(trim(datei));
}

}  // namespace

std::string TDbDynGridFileHandler::filepath(size_t fileIndex) const {
    return fdbpfad + fdbnamen[fileIndex].dateiname + std::string(kFileExt);
}

std::string TDbDynGridFileHandler::getrowinf(int64_t r) const {
    const RDbRowInf& inf = fdbrowsinf[static_cast<size_t>(r)];
    // An empty entry or a file index out of range is shown with an empty name.
    bool known = !inf.empty() && inf.file < fdbnamen.size();
    return rowInfText(inf, known ? std::string_view(fdbnamen[inf.file].dbname) : "");
}

std::string TDbDynGridFileHandler::getfreeslot(int64_t i) const {
    const RDbFreeSlot& slot = fdbrowsinfdeleted[static_cast<size_t>(i)];
    return freeSlotText(slot, slot.file < fdbnamen.size() ? fdbnamen[slot.file].dbname : "");
}

int64_t TDbDynGridFileHandler::freeslotsinuse() const {
    int64_t count = 0;
    // Counts free-slot entries up to the last used index that are not yet reused.
    for (int64_t i = 0; i <= fdbrowsinfdeletedrowindex; ++i) {
        count += fdbrowsinfdeleted[static_cast<size_t>(i)].reused ? 0 : 1;
    }
    return count;
}

// Matches the name case-insensitively, then looks up its open entry by path key; false when not
// found or not open.
bool TDbDynGridFileHandler::isreadonly(const std::string& dbname) const {
    for (size_t i = 0; i < fdbnamen.size(); ++i) {
        if (fdbnamen[i].dbname != lowerAscii(dbname)) {
            continue;
        }
        for (const dbdatei& entry : Fdbfiles) {
            if (entry.dateinamepfad == fileKey(filepath(i))) {
                return entry.isopen && entry.readonly;
            }
        }
    }
    return false;
}

bool TDbDynGridFileHandler::dbf_createfile(const std::string& datei, int64_t cc,
                                           const Rindexeinstellungen& einst,
                                           const std::string& ctype,
                                           const std::vector<std::string>* cparameter) {
    assertGuard(fcs_Base, "dbf_createfile");
    // Compared in lower case, so an upper-case extension is accepted.
    if (lowerAscii(extractFileExt(datei)) != kFileExt) {
        dialogs().warning(dbmsg::kWrongExt);
        return false;
    }
    // The header holds one setting byte per column, at most 60 of them.
    if (cc != static_cast<int64_t>(einst.size()) || cc < 1 || cc > int64_t(kSettingsArea)) {
        dialogs().warning(dbmsg::kWrongSettings);
        return false;
    }
    std::error_code ec;
    // exists with an error code reports false on error, so an unreadable path is treated as absent
    // and no confirmation is asked.
    if (std::filesystem::exists(datei, ec) &&
        !dialogs().confirmYesNo(dbFormat(dbmsg::kOverwrite, {datei}))) {
        return false;
    }
    std::string header;
    try {
        header = dbBuildHeader(einst, ctype, cparameter ? *cparameter : std::vector<std::string>{});
    } catch (const EDbError& e) {
        dialogs().warning(e.what());  // before the file is touched, so it keeps its bytes
        return false;
    }
    SharedFile file;
    FileError error;
    // The header is written at offset 0; a failed create or write gives the same warning.
    if (!file.create(datei, error) || !file.writeAt(0, header.data(), header.size(), error)) {
        dialogs().warning(fileErrorText(dbmsg::kCreateError, datei, error));
        return false;
    }
    return true;
}

bool TDbDynGridFileHandler::dbf_getopenfile(const std::string& datei, SharedFile*& stream,
                                            bool& readonly) {
    assertGuard(fcs_Base, "dbf_getopenfile");
    std::string key = fileKey(datei);
    dbdatei* entry = nullptr;
    // Without a break the last matching entry wins.
    for (dbdatei& candidate : Fdbfiles) {
        if (candidate.dateinamepfad == key) {
            entry = &candidate;
        }
    }
    if (entry == nullptr) {
        entry = &Fdbfiles.emplace_back();
        entry->dateinamepfad = key;
    }
    if (!entry->isopen) {
        FileError error;
        // freadonlyopen picks the open mode; readonly is then taken from the file, so a shared
        // open may still report read-only.
        bool opened =
            freadonlyopen ? entry->f.openReadOnly(datei, error) : entry->f.openShared(datei, error);
        if (!opened) {
            dialogs().warning(fileErrorText(dbmsg::kOpenError, datei, error));
            return false;
        }
        entry->isopen = true;
        entry->readonly = entry->f.readonly();
    }
    stream = &entry->f;
    readonly = entry->readonly;
    return true;
}

bool TDbDynGridFileHandler::dbf_closeallfiles() {
    assertGuard(fcs_Base, "dbf_closeallfiles");
    for (dbdatei& entry : Fdbfiles) {
        // Entries stay in Fdbfiles closed, and the next dbf_getopenfile for the path reopens them.
        if (!entry.dateinamepfad.empty() && entry.isopen) {
            entry.f.close();
            entry.isopen = false;
            entry.readonly = false;
        }
    }
    return true;
}

bool TDbDynGridFileHandler::dbfgetrowfromfile(int64_t row, dbrowdata& data, TFieldBytes bytes) {
    assertGuard(fcs_Base, "dbfgetrowfromfile");
    if (fdbmode == 0) {
        dialogs().warning(std::string(dbmsg::kGetRowFile) +
                          dbFormat(dbmsg::kNotInMode, {std::to_string(fdbmode)}));
        return false;
    }
    if (row < 0 || row >= rowcount()) {
        warnSourced(std::string(dbmsg::kGetRowFile) + "row (" + std::to_string(row) + ") ",
                    dbmsg::kOutOfRange);
        return false;
    }
    // A copy, so the checks and the read use one consistent snapshot of the row information.
    const RDbRowInf inf = fdbrowsinf[static_cast<size_t>(row)];
    if (inf.state == ri_C) {
        warnSourced(std::string(dbmsg::kGetRowFile) + "row (" + std::to_string(row) + ") ",
                    dbmsg::kUnsavedRecord);
        return false;
    }
    if (inf.empty() || inf.file >= fdbnamen.size()) {
        dialogs().warning(std::string(dbmsg::kGetRowFile) +
                          dbFormat(dbmsg::kBadRowFile, {std::to_string(row)}));
        return false;
    }
    std::string datei = filepath(inf.file);
    SharedFile* file = nullptr;
    bool readonly = false;
    if (!dbf_getopenfile(datei, file, readonly)) {
        dialogs().warning(std::string(dbmsg::kGetRowOpen) + dbFormat(dbmsg::kOpenError, {datei}));
        return false;
    }
    // A record never holds more than the record buffer; longer spans are not read whole.
    std::string raw(std::min<size_t>(inf.length, kRecordBuffer), '\0');
    size_t got = 0;
    FileError error;
    if (!file->readAt(static_cast<uint64_t>(inf.offset), raw.data(), raw.size(), got, error)) {
        warnSourced(dbmsg::kGetRowFile, error.text);
        return false;
    }
    // readAt may deliver fewer bytes near the end of the file; only those are kept.
    raw.resize(got);
    // NUL bytes and record separators are removed from anywhere in the record before it is split.
    std::erase_if(raw, [](char c) { return c == '\0' || c == kRecordSep; });
    TDbFieldCursor cursor(raw);
    std::string_view field;
    int64_t position = 0;
    // The first cursor.next consumes the head field, so the loop below starts at the first data
    // field. A mismatch returns false without a warning.
    if (raw.size() < kNumberWidth || !cursor.next(field) ||
        !dbParseInt(std::string_view(raw).substr(0, kNumberWidth), position) ||
        position != inf.position) {
        return false;
    }
    // Fields past colcount are ignored, and missing fields stay empty.
    data.assign(static_cast<size_t>(colcount()), std::string());
    std::string scratch;
    for (size_t k = 0; k < data.size() && cursor.next(field); ++k) {
        data[k] = bytes == TFieldBytes::decoded ? dbDecodeField(field, scratch)
                                                : dbStoredField(field, scratch);
    }
    return true;
}

}  // namespace pk
