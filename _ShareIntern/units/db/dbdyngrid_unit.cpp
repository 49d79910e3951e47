/*
 * Manages the table's lifecycle: emptying memory, creating a table file and attaching a set of
 * table files found in one folder. db_init checks its input and resets the table through db_done,
 * which empties the rows, keeps the columns and closes every open file. It then records the
 * folder, names and modes and loads each file in the given order through loadFiles. loadFiles
 * checks each header's revision, converts an old-revision file only when the table is writable,
 * then loads the file and requires every file to have the first file's column count. Failures
 * become warnings and a false result; an EDbError raised while loading is caught in loadFiles.
 */
#include "_ShareIntern/units/db/dbdyngrid_unit.h"

#include <sys/stat.h>

#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbdyngridimport_unit.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// True only when stat succeeds and the path is a directory, so a missing path and a regular file
// both give false.
bool folderExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

TDbDynGrid::TDbDynGrid(const std::string& setdebugname) : TDbDynGridFileHandler(setdebugname) {
    // Starts with every count, the mode and both free-slot lists at zero or empty.
    clear();
}

TDbDynGrid::~TDbDynGrid() {
    db_done();
}

// Resets counts and capacity directly rather than through setrowcount_i, so no slot is cleared one
// by one. Mode 0 means no files are attached, and dbfgetrowfromfile refuses it. Open files are not
// closed here.
void TDbDynGrid::clear() {
    TExtCriticalSectionLock lock(fcs_Base);
    fdaten.clear();
    fcolcount = 0;
    resetgrowstep();
    ferc = 0;
    fmrc = 0;
    fdbmode = 0;
    fdbrowsinf.clear();
    fdbrowsinf.shrink_to_fit();
    fdbrowsinfdeleted.clear();
    fdbrowsinfdeleted.shrink_to_fit();
    fdbrowsinfdeletedrowindex = -1;
    ffirstfreeslot = 0;
}

// Keeps the column count across clear and leaves one empty row whenever there is at least one
// column.
void TDbDynGrid::clearkeepcols() {
    int64_t columns = colcount();
    clear();
    TExtCriticalSectionLock lock(fcs_Base);
    setcolcount_i(columns);
    if (columns >= 1) {
        setrowcount_i(1);
    }
}

// Called by the destructor and at the start of db_init; its result is always true.
bool TDbDynGrid::db_done() {
    clearkeepcols();
    TExtCriticalSectionLock lock(fcs_Base);
    dbf_closeallfiles();
    return true;
}

bool TDbDynGrid::db_createfile(const std::string& datei, int64_t cc,
                               const Rindexeinstellungen& indexeinst, const std::string& ctype,
                               const std::vector<std::string>* cparameter) {
    TExtCriticalSectionLock lock(fcs_Base);
    return dbf_createfile(datei, cc, indexeinst, ctype, cparameter);
}

bool TDbDynGrid::db_init(const std::string& pfad, const Rdnamen& dnamen, uint8_t memorymode,
                         bool readonly) {
    // Rejects an empty path, an empty name list or more than 0xFFFF names before anything is
    // reset.
    if (pfad.empty() || dnamen.empty() || dnamen.size() > 0xFFFF) {
        return false;
    }
    db_done();
    {
        TExtCriticalSectionLock lock(fcs_Base);
        // Forcing one column makes the clearkeepcols below leave one column and one empty row
        // before any file is read.
        setcolcount_i(1);
    }
    clearkeepcols();
    // The trailing delimiter lets filepath join folder, name and extension directly.
    std::string folder = includeTrailingDelim(trim(pfad));
    if (!folderExists(folder)) {
        dialogs().warning(dbFormat(dbmsg::kPathMissing, {folder}));
        return false;
    }
    TExtCriticalSectionLock lock(fcs_Base);
    fdbmemorymode = memorymode;
    freadonlyopen = readonly;
    fdbpfad = folder;
    fdbnamen.clear();
    for (const std::string& name : dnamen) {
        // The lower-case copy identifies the file in row information; the name as given builds its
        // path; maxrec starts at 0.
        fdbnamen.push_back({lowerAscii(name), 0, name});
    }
    // Set before loading and left at 1 even when loadFiles returns false.
    fdbmode = 1;
    return loadFiles(folder);
}

bool TDbDynGrid::loadFiles(const std::string& folder) {
    // -1 means no file loaded yet; the first successful load fixes the count that the later files
    // must match.
    int64_t firstColCount = -1;
    for (size_t i = 0; i < fdbnamen.size(); ++i) {
        const std::string& name = fdbnamen[i].dateiname;
        bool convertible = false;
        // False for a missing file or a bad header. Loading stops there, and the files loaded
        // before it stay attached.
        if (!TDBdyngridimport::checkheaderrevision(filepath(i), convertible)) {
            dialogs().warning(std::string(dbmsg::kDbInit) + std::string(dbmsg::kInitCheck) + "\r" +
                              name + "!");
            return false;
        }
        try {
            // Only a writer converts: the load of an old file for reading is refused.
            if (convertible && !freadonlyopen) {
                convertOldRevision(i);
            }
            loadOneFile(i, firstColCount);
        } catch (const EDbError& e) {
            dialogs().warning(std::string(dbmsg::kDbInit) + std::string(dbmsg::kExceptionSuffix) +
                              e.what());
            return false;
        }
    }
    return true;
}

void TDbDynGrid::convertOldRevision(size_t i) {
    std::string notice = "\"" + fdbnamen[i].dateiname + std::string(dbformat::kFileExt) + "\"";
    notice += kMsgBreak;
    notice += dbmsg::kConvertNotice;
    notice += std::string(kMsgBreak) + std::string(kMsgBreak);
    notice += dbmsg::kConvertNotice2;
    dialogs().information(notice);
    TDBdyngridimport::create(filepath(i));
}

// Example: the first file loads with 5 columns and sets firstColCount to 5; a second file that
// leaves 6 columns throws the kCcDiffer error.
void TDbDynGrid::loadOneFile(size_t i, int64_t& firstColCount) {
    if (!dbf_addloadfile(i)) {
        throw EDbError(std::string(dbmsg::kInitLoad) + fdbnamen[i].dateiname + "!");
    }
    if (firstColCount < 0) {
        firstColCount = colcount();
    } else if (colcount() != firstColCount) {
        throw EDbError(std::string(dbmsg::kCcDiffer));
    }
}

}  // namespace pk
