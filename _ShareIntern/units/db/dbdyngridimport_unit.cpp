/*
 * Converts table files of an old revision into the current format. checkheaderrevision reads the
 * first 16 bytes, checks the magic and reports revisions 'A' and 'B' as convertible. create claims
 * a temporary file beside the old one and runs TDbImportRun over the old file. The run reads in
 * chunks and splits lines: the first line becomes the header that creates and attaches the new
 * table at the temporary path, and each later line is parsed into a row and added. After a
 * complete run the temporary file replaces the old one, which is kept as a backup. Progress goes
 * to the object set by setDbImportProgress.
 */
#include "_ShareIntern/units/db/dbdyngridimport_unit.h"

#include <filesystem>
#include <memory>

#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "_ShareIntern/units/db/dbimportparse.h"
#include "_ShareIntern/units/db/dbsidefiles.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/sharedfile.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// Shared by every run; null means no progress is shown.
TDbImportProgress* gProgress = nullptr;

bool exists(const std::string& datei) {
    std::error_code ec;
    return std::filesystem::is_regular_file(datei, ec);
}

void warnConvert(std::string_view pattern, const std::string& arg) {
    dialogs().warning(std::string(dbmsg::kDoConvert) + dbFormat(pattern, {arg}));
}

// One conversion run: reads the old file line by line and fills the new one.
class TDbImportRun {
  public:
    // datei is the new file being written (the temporary path); source is the old file being read.
    TDbImportRun(std::string datei, std::string source)
        : datei_(std::move(datei)), source_(std::move(source)), table_("Importer") {}

    void run() {
        SharedFile file;
        FileError error;
        if (!file.openReadOnly(source_, error)) {
            throw EDbError(error.text);
        }
        // The buffer is left uninitialised; only the got bytes of each read are used.
        auto buffer = std::make_unique_for_overwrite<char[]>(dbformat::kChunkSize);
        TDbOldLineSplitter splitter;
        auto onLine = [this](std::string_view line) { processLine(line); };
        // Ends when a read returns 0 bytes; a read error throws out of run.
        for (uint64_t pos = 0;;) {
            size_t got = 0;
            if (!file.readAt(pos, buffer.get(), dbformat::kChunkSize, got, error)) {
                throw EDbError(error.text);
            }
            if (got == 0) {
                break;
            }
            splitter.feed(std::string_view(buffer.get(), got), onLine);
            pos += got;
        }
        // Flushes a last line that has no terminator.
        splitter.finish(onLine);
    }

    void done() { table_.db_done(); }

  private:
    void processLine(std::string_view line) {
        // Bytes of a line that was too short are joined with this one.
        pending_ += line;
        std::string content = pending_;
        // Adds a final delimiter only to the copy; pending_ keeps the bytes as read.
        if (content.empty() || content.back() != kOldFieldDelim) {
            content += kOldFieldDelim;
        }
        // A header needs 2 bytes and a record 16. Example: a 10-byte record line is not processed
        // but carried into the next line.
        size_t needed = headerSeen_ ? 16 : 2;
        if (content.size() < needed) {
            return;  // too short: its bytes carry over into the next line
        }
        pending_.clear();
        if (!headerSeen_) {
            startTable(content);
        } else {
            addRecord(content);
        }
    }

    void startTable(std::string_view line) {
        header_ = dbParseOldHeader(line);
        headerSeen_ = true;
        // The table file is created at the temporary path, then its folder is attached under the
        // base name.
        if (!table_.db_createfile(datei_, header_.cc, header_.settings, "", nullptr)) {
            throw EDbError(dbFormat(dbmsg::kReinitCreate, {datei_}));
        }
        // The extension is dropped because filepath appends kFileExt itself.
        std::string name = changeFileExt(extractFileName(datei_), "");
        if (!table_.db_init(extractFilePath(datei_), {name}, kMemModeHeader)) {
            throw EDbError(dbFormat(dbmsg::kReinitInit, {datei_}));
        }
    }

    void addRecord(std::string_view line) {
        ++records_;
        showProgress();
        dbrowdata values;
        // A record that fails to parse is skipped; only a failed add ends the run.
        if (dbParseOldRecord(line, records_, header_, values) && table_.db_addrow(values) < 0) {
            throw EDbError(std::string(dbmsg::kAddRowFailed));
        }
    }

    void showProgress() {
        int64_t n = records_;
        // Nothing is shown without a progress object, without a known record count, or for the
        // last record.
        if (gProgress == nullptr || header_.dc <= 0 || n + 1 >= header_.dc) {
            return;
        }
        // Example: dc 200 and n 49 give (4900 + 100) / 200 = 25.
        int value = static_cast<int>(roundHalfEven((n * 100.0 + 100.0) / double(header_.dc)));
        // Only changed values are passed on.
        if (value != lastProgress_) {
            lastProgress_ = value;
            gProgress->setPosition(value);
        }
    }

    std::string datei_;
    std::string source_;
    TDbDynGrid table_;
    std::string pending_;
    bool headerSeen_ = false;
    ROldHeader header_;
    int64_t records_ = 0;
    int lastProgress_ = -1;
};

}  // namespace

void setDbImportProgress(TDbImportProgress* progress) {
    gProgress = progress;
}

bool TDBdyngridimport::checkheaderrevision(const std::string& datei, bool& istkonvertierbaredatei) {
    istkonvertierbaredatei = false;
    if (!exists(datei)) {
        warnConvert(dbmsg::kNotExists, datei);
        return false;
    }
    SharedFile file;
    FileError error;
    char head[16];
    size_t got = 0;
    // Requires all 16 bytes, the magic in the first 3 and a non-zero revision byte.
    bool ok = file.openReadOnly(datei, error) && file.readAt(0, head, sizeof head, got, error) &&
              got == sizeof head && std::string_view(head, 3) == dbformat::kMagic &&
              head[dbformat::kRevPos] != '\0';
    if (!ok) {
        dialogs().warning(std::string(dbmsg::kCheckHeader) +
                          std::string(dbmsg::kHeaderCheckFailed));
        return false;
    }
    char revision = head[dbformat::kRevPos];
    istkonvertierbaredatei = revision == 'A' || revision == 'B';
    return true;
}

std::string TDBdyngridimport::backupname(const std::string& datei) {
    return dbBackupName(datei, ".oldrevision");
}

namespace {

// The converted file `temp` takes the old file's place; the old one stays as the backup.
bool replaceConverted(const std::string& datei, const std::string& temp) {
    std::string backup = TDBdyngridimport::backupname(datei);
    std::error_code ec;
    // A hard link is tried first; if it fails the old file is copied to the backup name instead.
    std::filesystem::create_hard_link(datei, backup, ec);
    if (ec && !std::filesystem::copy_file(datei, backup, ec)) {
        warnConvert(dbmsg::kNotRenamed, datei);
        return false;
    }
    std::string error;
    // On failure the backup is removed, leaving the old file in place.
    if (!replaceFile(temp, datei, &error)) {
        std::filesystem::remove(backup, ec);
        warnConvert(dbmsg::kNotRenamed, datei);
        return false;
    }
    return true;
}

}  // namespace

// The new file is written beside the old one and replaces it only when complete, so a failed
// conversion leaves the old file as it was.
bool TDBdyngridimport::create(const std::string& datei) {
    if (!exists(datei)) {
        warnConvert(dbmsg::kNotExists, datei);
        dialogs().warning(dbFormat(dbmsg::kConvertFailed, {datei}));
        return false;
    }
    // Nothing is written when the temporary file cannot be claimed.
    const std::string temp = dbTempFile(datei);
    std::string error;
    if (!dbClaimTempFile(temp, error)) {
        dialogs().warning(dbFormat(dbmsg::kConvertFailed, {datei}));
        return false;
    }
    if (gProgress != nullptr) {
        gProgress->open(dbmsg::kProgressCaption);
    }
    bool converted = false;
    {
        // Scoped so that done and the destructor close the new table's files before the replace
        // below.
        TDbImportRun run(temp, datei);
        try {
            run.run();
            converted = true;
        } catch (const std::exception&) {
            warnConvert(dbmsg::kConvertKept, datei);
        }
        run.done();
    }
    if (gProgress != nullptr) {
        gProgress->close();
    }
    // The replace runs only after a complete conversion.
    converted = converted && replaceConverted(datei, temp);
    // Released on every path after a successful claim.
    dbReleaseTempFile(temp);
    if (!converted) {
        dialogs().warning(dbFormat(dbmsg::kConvertFailed, {datei}));
    }
    return converted;
}

}  // namespace pk
