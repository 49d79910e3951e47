// Loading a table file: dbf_addloadfile reads the file block by block and splits it into the
// header and the records (dbloadrecord.cpp takes each record).
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbloadstate.h"
#include "_ShareIntern/units/db/dbsidefiles.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"

namespace pk {

using namespace dbformat;

namespace {

// A minimal record: position (10), TAB, flag, 0x05, the 0x02 in front.
constexpr uint64_t kMinRecordSpan = 14;
// The copy of a file whose unreadable end was cut off.
constexpr std::string_view kTornBackupSuffix = ".backup";

// Appends the bytes a segment keeps: all of the header's, only the non-zero ones of a record,
// never more than the record buffer holds.
void appendContent(std::string& out, std::string_view bytes, bool header) {
    size_t room = kMaxRecord - std::min(out.size(), kMaxRecord);
    if (header) {
        out.append(bytes.substr(0, room));
        return;
    }
    while (!bytes.empty() && room > 0) {
        const void* zero = std::memchr(bytes.data(), '\0', bytes.size());
        size_t run = zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes.data())
                          : bytes.size();
        size_t take = std::min(run, room);
        out.append(bytes.data(), take);
        room -= take;
        bytes.remove_prefix(std::min(run + 1, bytes.size()));
    }
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int64_t TDbDynGridFileHandler::firstFreeRow() const {
    int64_t r = std::min<int64_t>(ferc, fmrc) - 1;
    while (r >= 0 && fdbrowsinf[static_cast<size_t>(r)].empty()) {
        --r;
    }
    return r + 1;
}

bool TDbDynGridFileHandler::dbf_addloadfile(size_t i) {
    assertGuardActive(fcs_Base, "dbf_addloadfile() fcs_Base not active!");
    LoadState st;
    st.fileIndex = i;
    st.datei = filepath(i);
    st.nextRow = firstFreeRow();
    if (!fileExists(st.datei)) {
        dialogs().warning(dbFormat(dbmsg::kFileMissing, {st.datei}));
        return false;
    }
    SharedFile* file = nullptr;
    bool readonly = false;
    if (!dbf_getopenfile(st.datei, file, readonly)) {
        dialogs().warning(std::string(dbmsg::kAddLoadOpen) +
                          dbFormat(dbmsg::kOpenError, {st.datei}));
        return false;
    }
    if (readonly && !freadonlyopen) {
        dialogs().warning(dbFormat(dbmsg::kReadOnly, {st.datei}));
    }
    try {
        loadFile(st, *file);
        finishLoad(st, *file, readonly);
    } catch (const ECcMismatch&) {
        throw;
    } catch (const EDbError& e) {
        warnSourced(dbmsg::kAddLoad, e.what());
        return false;
    } catch (const std::bad_alloc&) {
        warnSourced(dbmsg::kAddLoad, "Nicht genügend Speicher");
        return false;
    }
    return true;
}

void TDbDynGridFileHandler::loadFile(LoadState& st, SharedFile& file) {
    FileError error;
    if (!file.size(st.fileSize, error)) {
        throw EDbError(error.text);
    }
    Fdbdsbuf.clear();
    st.blockFirstRow = st.nextRow;
    // With every column in memory the blocks stay anyway: reading further ahead costs no memory
    // and keeps the reader busy while the loader sizes the table's rows.
    TDbBlockReader reader(file, st.fileSize, fdbmemorymode == 9 ? 4 : 1);
    for (bool last = false; !last;) {
        TDbBlockReader::RBlock next = reader.next();
        last = next.last;
        enterBlock(st, reader, next);
        splitSegments(st);
    }
    st.atEnd = true;
    segmentEnded(st, st.fill);  // the last segment ends with the file
    finishBlock(st);
    st.block = {};
}

// The unfinished segment of the block before moves in front of the new block's bytes; one
// too long for a record goes on in Fdbdsbuf.
void TDbDynGridFileHandler::enterBlock(LoadState& st, TDbBlockReader& reader,
                                       TDbBlockReader::RBlock& next) {
    constexpr size_t kHead = TDbBlockReader::kHead;
    size_t keep = 0;
    if (st.block.bytes) {
        const char* from = st.block.bytes.get() + st.scan;
        keep = st.fill - st.scan;
        if (keep > kHead) {
            appendContent(Fdbdsbuf, {from, keep}, !st.headerSeen);
            st.spanning = true;
            keep = 0;
        }
        std::memcpy(next.block.bytes.get() + kHead - keep, from, keep);
        if (finishBlock(st)) {
            reader.giveBack(std::move(st.block));
        }
    }
    st.block = std::move(next.block);
    st.scan = kHead - keep;
    st.fill = kHead + next.bytes;
    st.blockPos = static_cast<int64_t>(next.filePos) - static_cast<int64_t>(kHead);
}

void TDbDynGridFileHandler::splitSegments(LoadState& st) {
    bool wait = false;
    while (fastRecord(st, wait) || (!wait && slowSegment(st))) {
    }
}

// The usual record, whole in the block and as the file has it, goes straight to its cells.
bool TDbDynGridFileHandler::fastRecord(LoadState& st, bool& wait) {
    wait = false;
    if (!st.headerSeen || st.spanning || st.carrying) {
        return false;
    }
    std::string_view rest(st.block.bytes.get() + st.scan, st.fill - st.scan);
    RDbRecordScan scan;
    dbScanRecord(rest, st.ends.data(), st.ends.size(), scan);
    wait = !scan.complete;
    if (wait || scan.hasZero || scan.length > kMaxRecord || scan.length < 16) {
        return false;
    }
    st.inBlock = true;
    processRecord(st, rest.substr(0, scan.length), scan, st.segStart, scan.length);
    st.scan += scan.length + 1;
    st.segStart = st.blockPos + static_cast<int64_t>(st.scan);
    return true;
}

// Any other segment: the header, and records that span blocks, hold zero bytes, are too long
// or too short.
bool TDbDynGridFileHandler::slowSegment(LoadState& st) {
    std::string_view rest(st.block.bytes.get() + st.scan, st.fill - st.scan);
    const void* sep = std::memchr(rest.data(), kRecordSep, rest.size());
    if (sep != nullptr) {
        segmentEnded(st, static_cast<size_t>(static_cast<const char*>(sep) - st.block.bytes.get()));
        return true;
    }
    if (st.spanning) {
        appendContent(Fdbdsbuf, rest, !st.headerSeen);
        st.scan = st.fill;
    }
    return false;
}

void TDbDynGridFileHandler::segmentEnded(LoadState& st, size_t end) {
    std::string_view piece(st.block.bytes.get() + st.scan, end - st.scan);
    auto length = static_cast<uint64_t>(st.blockPos + static_cast<int64_t>(end) - st.segStart);
    st.inBlock = !st.spanning && piece.size() <= kMaxRecord &&
                 (!st.headerSeen || std::memchr(piece.data(), '\0', piece.size()) == nullptr);
    if (!st.inBlock) {
        appendContent(Fdbdsbuf, piece, !st.headerSeen);
        piece = Fdbdsbuf;
    }
    loadSegment(st, st.segStart, length, piece);
    Fdbdsbuf.clear();
    st.spanning = false;
    st.scan = end + 1;
    st.segStart = st.blockPos + static_cast<int64_t>(st.scan);
}

// A block stays while its cells use at least half of it; otherwise they get copies and the
// block can take the next bytes. True when it is free for that.
bool TDbDynGridFileHandler::finishBlock(LoadState& st) {
    bool stays = st.blockUsed > 0 && st.blockUsed * 2 >= st.block.size;
    if (!stays && st.blockUsed > 0) {
        for (size_t k = 0; k < fdaten.size(); ++k) {
            fdaten[k].copyOut(st.block, static_cast<size_t>(st.blockFirstRow),
                              static_cast<size_t>(st.nextRow));
        }
    }
    st.blockUsed = 0;
    st.blockFirstRow = st.nextRow;
    return !stays && st.block.bytes.use_count() == 1;
}

// A segment too short to be read by itself carries over into the next one; true when it does.
bool TDbDynGridFileHandler::carryIfShort(LoadState& st, int64_t offset, uint64_t length,
                                         std::string_view content) {
    if (content.size() >= (st.headerSeen ? 16u : 2u)) {
        return false;
    }
    if (content.data() != st.carry.data()) {
        st.carry.assign(content);
    }
    st.carrying = true;
    st.carryOffset = offset;
    st.carryLength = length;
    return true;
}

void TDbDynGridFileHandler::loadSegment(LoadState& st, int64_t offset, uint64_t length,
                                        std::string_view content) {
    const int64_t ownOffset = offset;
    const uint64_t ownLength = length;
    const std::string_view own = content;
    const bool joined = st.carrying && st.carryLength > 0;
    if (joined) {
        // The carried bytes and this segment form one record; its span includes the 0x02.
        appendContent(st.carry, content, !st.headerSeen);
        content = st.carry;
        offset = st.carryOffset;
        length += st.carryLength + 1;
        st.inBlock = false;
    }
    if (carryIfShort(st, offset, length, content)) {
        return;
    }
    st.carrying = false;
    if (!st.headerSeen) {
        loadHeader(st, content);
        st.goodEnd = offset + static_cast<int64_t>(length);
    } else if (!dsverarbeiten(st, st.records + 1, content, offset, length) && joined) {
        // The carried bytes were what a stray 0x02 cut off a damaged record: this segment may
        // be a whole record of its own.
        if (carryIfShort(st, ownOffset, ownLength, own)) {
            return;
        }
        dsverarbeiten(st, st.records + 1, own, ownOffset, ownLength);
    }
    st.carry.clear();
}

void TDbDynGridFileHandler::loadHeader(LoadState& st, std::string_view content) {
    RDbHeader header = dbParseHeader(content);
    // Loaded files must agree on their columns; checked before anything of the table changes.
    if (st.fileIndex > 0 && header.cc != colcount()) {
        throw ECcMismatch(std::string(dbmsg::kCcDiffer));
    }
    if (header.cc != static_cast<int64_t>(header.settings.size())) {
        throw EDbError(std::string(dbmsg::kSettingsError));
    }
    st.headerSeen = true;
    st.dc = header.dc;
    // The file cannot hold more records than its bytes allow, whatever its header claims.
    int64_t room = static_cast<int64_t>(st.fileSize / kMinRecordSpan);
    setgrowstep(ferc + std::clamp<int64_t>(header.dc, 0, room));
    setcolcount_i(header.cc);
    Fdbindexeinstellungen.assign(header.settings.size(), false);
    for (size_t k = 0; k < header.settings.size(); ++k) {
        Fdbindexeinstellungen[k] =
            fdbmemorymode == 9 || (fdbmemorymode != 0 && header.settings[k] == '1');
    }
    Fdbcontenttype = header.contenttype;
    Fdbcontentparameter = header.parameters;
    st.kept.assign(Fdbindexeinstellungen.begin(), Fdbindexeinstellungen.end());
    st.ends.assign(header.settings.size() + 1, 0);
}

void TDbDynGridFileHandler::finishLoad(LoadState& st, SharedFile& file, bool readonly) {
    if (!st.headerSeen) {
        dbParseHeader({});  // raises the header's size error
    }
    if (st.carrying && st.carryLength > 0) {
        skipRecord(st, dbFormat(dbmsg::kReadEnd, {std::to_string(st.records + 1)}));
    }
    if (st.skipped > 0) {
        dialogs().warning(dbFormat(dbmsg::kSkipped, {st.datei, std::to_string(st.skipped)}) +
                          std::string(kMsgBreak) + st.skipReason);
    }
    if (st.goodEnd < static_cast<int64_t>(st.fileSize) && !readonly) {
        cutTornTail(st, file);
    }
    checkRecordCount(st, file);
}

// A record cut off in its first bytes would swallow the next record appended behind it, so a
// writer cuts the file back to the end of its last readable record, keeping a copy of the file
// as it was.
void TDbDynGridFileHandler::cutTornTail(LoadState& st, SharedFile& file) {
    std::string error;
    std::string backup = dbBackupCopy(st.datei, kTornBackupSuffix, error);
    if (backup.empty()) {
        throw EDbError(dbFormat(dbmsg::kBackupFailed, {st.datei, error}));
    }
    FileError cut;
    if (!file.truncate(static_cast<uint64_t>(st.goodEnd), cut)) {
        throw EDbError(cut.text);
    }
    dialogs().warning(dbFormat(dbmsg::kTornCut, {st.datei, std::to_string(st.goodEnd), backup}));
}

void TDbDynGridFileHandler::checkRecordCount(LoadState& st, SharedFile& file) {
    // A reader leaves the repair to the next writer.
    if (st.records == st.dc || freadonlyopen) {
        return;
    }
    std::string count = dbNumber10(st.records);
    FileError error;
    if (!file.writeAt(kDcPos, count.data(), std::min(count.size(), kNumberWidth), error)) {
        throw EDbError(error.text);
    }
    dialogs().warning(dbFormat(dbmsg::kCountMismatch,
                               {st.datei, std::to_string(st.records), std::to_string(st.dc)}) +
                      std::string(kMsgBreak) + std::string(dbmsg::kCountFixed));
}

}  // namespace pk
