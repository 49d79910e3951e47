#pragma once
// Keeps a table's rows in table files: a 1024-byte header and a stream of records, written in
// place (a changed row is written again, its old record flagged deleted and its slot reused).
#include <cstdint>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbblockreader.h"
#include "_ShareIntern/units/db/dbdyngridbase_unit.h"
#include "_ShareIntern/units/db/dbheader.h"
#include "_ShareIntern/units/db/dbrecordscan.h"
#include "platform/sharedfile.h"

namespace pk {

// An open table file.
struct dbdatei {
    std::string dateinamepfad;
    SharedFile f;
    bool isopen = false;
    bool readonly = false;
};

// Two loaded files disagree on their column count; db_init reports it.
class ECcMismatch : public EDbError {
  public:
    using EDbError::EDbError;
};

// How a row read back from its file gives its fields (see dbDecodeField, dbStoredField).
enum class TFieldBytes { decoded, stored };

class TDbDynGridFileHandler : public TDbDynGridBase {
  public:
    using TDbDynGridBase::TDbDynGridBase;

    static std::string getdbfileext() { return std::string(dbformat::kFileExt); }
    static char getsubtrenner() { return dbformat::kSubSep; }

    // Row information and free slots in their text forms (tests, pkctl).
    std::string getrowinf(int64_t r) const;
    int64_t freeslotcount() const { return fdbrowsinfdeletedrowindex + 1; }
    std::string getfreeslot(int64_t i) const;
    int64_t freeslotsinuse() const;
    // Content type and parameters of the last header read.
    const std::string& contenttype() const { return Fdbcontenttype; }
    const std::vector<std::string>& contentparameter() const { return Fdbcontentparameter; }
    const Rindexeinstellungen& indexeinstellungen() const { return Fdbindexeinstellungen; }
    // Whether the table's file `dbname` is open read-only.
    bool isreadonly(const std::string& dbname) const;
    std::string filepath(size_t fileIndex) const;

  protected:
    // All routines below must run under the base guard.
    bool dbf_createfile(const std::string& datei, int64_t cc, const Rindexeinstellungen& einst,
                        const std::string& ctype, const std::vector<std::string>* cparameter);
    bool dbf_getopenfile(const std::string& datei, SharedFile*& stream, bool& readonly);
    bool dbf_closeallfiles();
    // Raises ECcMismatch when the file's column count differs from the loaded table's.
    bool dbf_addloadfile(size_t i);
    bool dbfgetrowfromfile(int64_t row, dbrowdata& data, TFieldBytes bytes = TFieldBytes::decoded);
    bool dbf_fileupdate(int64_t row);

    struct LoadState;
    // False when the record cannot be read (it is skipped).
    bool dsverarbeiten(LoadState& st, int64_t dsnr, std::string_view content, int64_t offset,
                       uint64_t length);

    Rindexeinstellungen Fdbindexeinstellungen;
    std::vector<dbdatei> Fdbfiles;
    std::string Fdbdsbuf;
    std::string Fdbcontenttype;
    std::vector<std::string> Fdbcontentparameter;
    size_t ffirstfreeslot = 0;   // entries before it are all reused
    bool freadonlyopen = false;  // attached for reading only (db_init)

  private:
    void loadFile(LoadState& st, SharedFile& file);
    void splitSegments(LoadState& st);
    bool fastRecord(LoadState& st, bool& wait);
    bool slowSegment(LoadState& st);
    void segmentEnded(LoadState& st, size_t end);
    void enterBlock(LoadState& st, TDbBlockReader& reader, TDbBlockReader::RBlock& next);
    bool finishBlock(LoadState& st);
    void loadSegment(LoadState& st, int64_t offset, uint64_t length, std::string_view content);
    static bool carryIfShort(LoadState& st, int64_t offset, uint64_t length,
                             std::string_view content);
    void loadHeader(LoadState& st, std::string_view content);
    void finishLoad(LoadState& st, SharedFile& file, bool readonly);
    void cutTornTail(LoadState& st, SharedFile& file);
    void checkRecordCount(LoadState& st, SharedFile& file);
    bool processRecord(LoadState& st, std::string_view content, const RDbRecordScan& scan,
                       int64_t offset, uint64_t length);
    bool readRecordHead(LoadState& st, std::string_view head, int64_t& position, int64_t& flag);
    bool skipRecord(LoadState& st, std::string reason);
    void storeLiveRecord(LoadState& st, std::string_view content, const RDbRecordScan& scan,
                         const RDbRowInf& inf);
    void storeField(LoadState& st, TDbCellColumn& column, size_t row, std::string_view field,
                    bool nonAscii);
    void addFreeSlot(const RDbFreeSlot& slot);
    int64_t firstFreeRow() const;
    void failOpen(std::string_view prefix, const std::string& datei, const FileError& error);

    bool collectValues(int64_t row, dbrowdata& values);
    void writeRecord(int64_t row, dbrowdata& values);
    void releaseRowMemory(int64_t row);
    void _del(int64_t row);
    void _ins(size_t fileIndex, int64_t position, const dbrowdata& values, int64_t row);
    bool placeInFreeSlot(size_t fileIndex, std::string& record, int64_t& offset);
    void appendRecord(SharedFile& file, const std::string& record, int64_t& offset);
    SharedFile& writableFile(size_t fileIndex, std::string_view failText);
    void undoDelete(int64_t row, const RDbRowInf& old);
};

}  // namespace pk
