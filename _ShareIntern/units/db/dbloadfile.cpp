// Loading a table file: dbf_addloadfile with its per-record step dsverarbeiten.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbdyngridfilehandler_unit.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "platform/dialogs.h"
#include "platform/encodings.h"
#include "platform/textrules.h"

namespace pk {

using namespace dbformat;

struct TDbDynGridFileHandler::LoadState {
    size_t fileIndex = 0;
    std::string datei;
    uint64_t fileSize = 0;
    int64_t nextRow = 0;
    int64_t records = 0;  // processed records
    bool headerSeen = false;
    int64_t dc = 0;
    std::vector<bool> kept;
    std::string scratch;
    // A segment too short to stand alone carries over into the next one.
    bool carrying = false;
    int64_t carryOffset = 0;
    uint64_t carryLength = 0;
    std::string carry;
};

namespace {

// A minimal record: position (10), TAB, flag, 0x05, the 0x02 in front.
constexpr uint64_t kMinRecordSpan = 14;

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
    if (readonly) {
        dialogs().warning(dbFormat(dbmsg::kReadOnly, {st.datei}));
    }
    try {
        loadFile(st, *file);
        checkRecordCount(st, *file);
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
    auto chunk = std::make_unique_for_overwrite<char[]>(kChunkSize);
    uint64_t pos = 0;       // file position of the chunk
    uint64_t segStart = 0;  // file position of the current segment
    bool spanning = false;  // the current segment began in an earlier chunk
    Fdbdsbuf.clear();
    for (;;) {
        size_t got = 0;
        if (!file.readAt(pos, chunk.get(), kChunkSize, got, error)) {
            throw EDbError(error.text);
        }
        if (got == 0) {
            break;
        }
        std::string_view bytes(chunk.get(), got);
        size_t p = 0;
        while (p < got) {
            const void* sep = std::memchr(bytes.data() + p, kRecordSep, got - p);
            size_t end =
                sep ? static_cast<size_t>(static_cast<const char*>(sep) - bytes.data()) : got;
            std::string_view piece = bytes.substr(p, end - p);
            if (sep == nullptr) {
                appendContent(Fdbdsbuf, piece, !st.headerSeen);
                spanning = true;
                break;
            }
            uint64_t length = pos + end - segStart;
            bool direct =
                !spanning && piece.size() <= kMaxRecord &&
                (!st.headerSeen ? true : std::memchr(piece.data(), '\0', piece.size()) == nullptr);
            if (!direct) {
                appendContent(Fdbdsbuf, piece, !st.headerSeen);
                piece = Fdbdsbuf;
            }
            loadSegment(st, static_cast<int64_t>(segStart), length, piece);
            Fdbdsbuf.clear();
            spanning = false;
            segStart = pos + end + 1;
            p = end + 1;
        }
        pos += got;
    }
    loadSegment(st, static_cast<int64_t>(segStart), pos - segStart, Fdbdsbuf);
    Fdbdsbuf.clear();
}

void TDbDynGridFileHandler::loadSegment(LoadState& st, int64_t offset, uint64_t length,
                                        std::string_view content) {
    if (st.carrying && st.carryLength > 0) {
        // The carried bytes and this segment form one record; its span includes the 0x02.
        appendContent(st.carry, content, !st.headerSeen);
        content = st.carry;
        offset = st.carryOffset;
        length += st.carryLength + 1;
    }
    size_t needed = st.headerSeen ? 16 : 2;
    if (content.size() < needed) {
        if (content.data() != st.carry.data()) {
            st.carry.assign(content);
        }
        st.carrying = true;
        st.carryOffset = offset;
        st.carryLength = length;
        return;
    }
    st.carrying = false;
    if (!st.headerSeen) {
        loadHeader(st, content);
    } else {
        dsverarbeiten(st, st.records + 1, content, offset, length);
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
    st.kept = Fdbindexeinstellungen;
}

void TDbDynGridFileHandler::checkRecordCount(LoadState& st, SharedFile& file) {
    if (!st.headerSeen) {
        dbParseHeader({});  // raises the header's size error
    }
    if (st.records == st.dc) {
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

void TDbDynGridFileHandler::dsverarbeiten(LoadState& st, int64_t dsnr, std::string_view content,
                                          int64_t offset, uint64_t length) {
    if (dsnr <= 0) {
        throw EDbError(dbFormat(dbmsg::kDsNumber, {std::to_string(dsnr)}));
    }
    TDbFieldCursor cursor(content);
    std::string_view headField;
    cursor.next(headField);
    RDbRecordHead head = dbSplitRecordHead(headField);
    int64_t position = 0;
    int64_t flag = 0;
    if (head.position.size() != kNumberWidth || !dbParseInt(head.position, position)) {
        throw EDbError(
            dbFormat(dbmsg::kReadPos, {std::to_string(dsnr), cp1252ToUtf8(head.position)}));
    }
    dbnamenrecord& names = fdbnamen[st.fileIndex];
    names.maxrec = std::max(names.maxrec, position);
    if (head.flag.size() != 1 || !dbParseInt(head.flag, flag)) {
        throw EDbError(
            dbFormat(dbmsg::kReadDelFlag, {std::to_string(dsnr), cp1252ToUtf8(head.flag)}));
    }
    ++st.records;
    uint16_t file = static_cast<uint16_t>(st.fileIndex);
    if (flag != 0) {
        addFreeSlot({offset, saturatedLength(length), file, false});
        return;
    }
    RDbRowInf inf{offset, position, saturatedLength(length), file, ri_N};
    storeLiveRecord(st, std::string_view(content).substr(headField.size() + 1), inf);
}

void TDbDynGridFileHandler::storeLiveRecord(LoadState& st, std::string_view fields,
                                            const RDbRowInf& inf) {
    int64_t row = st.nextRow++;
    if (row >= ferc) {
        setrowcount_i(row + 1);
    }
    size_t r = static_cast<size_t>(row);
    fdbrowsinf[r] = inf;
    TDbFieldCursor cursor(fields);
    std::string_view field;
    for (size_t k = 0; k < fdaten.size(); ++k) {
        if (!cursor.next(field)) {
            fdaten[k].clear(r);
        } else if (!st.kept[k]) {
            fdaten[k].setMarker(r);
        } else {
            fdaten[k].set(r, dbDecodeField(field, st.scratch));
        }
    }
}

}  // namespace pk
