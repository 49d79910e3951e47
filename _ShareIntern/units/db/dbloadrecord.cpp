// The record step of loading (dsverarbeiten): a record becomes a row or a free slot.
#include <algorithm>

#include "_ShareIntern/units/db/db_messages.h"
#include "_ShareIntern/units/db/dbloadstate.h"
#include "_ShareIntern/units/db/dbrecord.h"
#include "platform/encodings.h"

namespace pk {

using namespace dbformat;

namespace {

// The head as records have it, ten digits, TAB and the flag digit, read without the general
// rules (which give the same for it).
bool readUsualHead(std::string_view head, int64_t& position, int64_t& flag) {
    if (head.size() != kNumberWidth + 2 || head[kNumberWidth] != kSubSep) {
        return false;
    }
    int64_t value = 0;
    for (size_t i = 0; i < kNumberWidth; ++i) {
        auto digit = static_cast<unsigned>(static_cast<unsigned char>(head[i]) - '0');
        if (digit > 9) {
            return false;
        }
        value = value * 10 + digit;
    }
    auto last = static_cast<unsigned>(static_cast<unsigned char>(head.back()) - '0');
    if (last > 9) {
        return false;
    }
    position = value;
    flag = last;
    return true;
}

size_t endOf(uint32_t entry) {
    return entry & RDbRecordScan::kPosMask;
}

}  // namespace

bool TDbDynGridFileHandler::dsverarbeiten(LoadState& st, int64_t dsnr, std::string_view content,
                                          int64_t offset, uint64_t length) {
    if (dsnr <= 0) {
        throw EDbError(dbFormat(dbmsg::kDsNumber, {std::to_string(dsnr)}));
    }
    RDbRecordScan scan;
    dbScanRecord(content, st.ends.data(), st.ends.size(), scan);
    return processRecord(st, content, scan, offset, length);
}

bool TDbDynGridFileHandler::processRecord(LoadState& st, std::string_view content,
                                          const RDbRecordScan& scan, int64_t offset,
                                          uint64_t length) {
    // The file ends inside its last record: it lacks fields.
    if (st.atEnd && scan.fields <= fdaten.size()) {
        return skipRecord(st, dbFormat(dbmsg::kReadEnd, {std::to_string(st.records + 1)}));
    }
    std::string_view head = scan.fields > 0 ? content.substr(0, endOf(st.ends[0])) : "";
    int64_t position = 0;
    int64_t flag = 0;
    if (!readRecordHead(st, head, position, flag)) {
        return false;
    }
    ++st.records;
    st.goodEnd = offset + static_cast<int64_t>(length);
    auto file = static_cast<uint16_t>(st.fileIndex);
    if (flag != 0) {
        addFreeSlot({offset, saturatedLength(length), file, false});
        return true;
    }
    storeLiveRecord(st, content, scan, {offset, position, saturatedLength(length), file, ri_N});
    return true;
}

bool TDbDynGridFileHandler::readRecordHead(LoadState& st, std::string_view head, int64_t& position,
                                           int64_t& flag) {
    dbnamenrecord& names = fdbnamen[st.fileIndex];
    if (readUsualHead(head, position, flag)) {
        names.maxrec = std::max(names.maxrec, position);
        return true;
    }
    std::string dsnr = std::to_string(st.records + 1);
    RDbRecordHead parts = dbSplitRecordHead(head);
    if (parts.position.size() != kNumberWidth || !dbParseInt(parts.position, position)) {
        return skipRecord(st, dbFormat(dbmsg::kReadPos, {dsnr, cp1252ToUtf8(parts.position)}));
    }
    if (parts.flag.size() != 1 || !dbParseInt(parts.flag, flag)) {
        return skipRecord(st, dbFormat(dbmsg::kReadDelFlag, {dsnr, cp1252ToUtf8(parts.flag)}));
    }
    names.maxrec = std::max(names.maxrec, position);
    return true;
}

// A record that cannot be read is left out, reported once the file is loaded; loading goes on
// at the next record mark.
bool TDbDynGridFileHandler::skipRecord(LoadState& st, std::string reason) {
    if (st.skipped++ == 0) {
        st.skipReason = std::move(reason);
    }
    return false;
}

void TDbDynGridFileHandler::storeLiveRecord(LoadState& st, std::string_view content,
                                            const RDbRecordScan& scan, const RDbRowInf& inf) {
    int64_t row = st.nextRow++;
    while (row >= ferc) {
        addrowcount_i();
    }
    auto r = static_cast<size_t>(row);
    fdbrowsinf[r] = inf;
    // Field k lies between field ends k and k + 1; the head's end is the first. Columns the
    // record has no field for stay empty.
    size_t ends = std::min(scan.fields, st.ends.size());
    size_t fields = std::min(fdaten.size(), ends > 0 ? ends - 1 : 0);
    for (size_t k = 0; k < fields; ++k) {
        if (!st.kept[k]) {
            fdaten[k].setMarker(r);
            continue;
        }
        size_t start = endOf(st.ends[k]) + 1;
        std::string_view field(content.data() + start, endOf(st.ends[k + 1]) - start);
        storeField(st, fdaten[k], r, field, (st.ends[k + 1] & RDbRecordScan::kNonAscii) != 0);
    }
    for (size_t k = fields; k < fdaten.size(); ++k) {
        fdaten[k].clear(r);
    }
}

void TDbDynGridFileHandler::storeField(LoadState& st, TDbCellColumn& column, size_t row,
                                       std::string_view field, bool nonAscii) {
    std::string_view value;
    if (nonAscii) {
        value = dbDecodeField(field, st.scratch);
    } else {
        // ASCII reads alike as UTF-8 and as Windows-1252.
        value = field.starts_with(kUtf8Bom) ? field.substr(kUtf8Bom.size()) : field;
    }
    bool inField = value.data() != st.scratch.data();
    if (st.inBlock && inField) {
        st.blockUsed += value.size();
        column.setInBlock(row, st.block, value);
    } else {
        column.set(row, value);
    }
}

}  // namespace pk
