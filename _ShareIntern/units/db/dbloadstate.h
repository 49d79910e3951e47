#pragma once
// State of one table file's load, shared by the block reader and the record step.
#include <cstdint>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngridfilehandler_unit.h"

namespace pk {

struct TDbDynGridFileHandler::LoadState {
    size_t fileIndex = 0;
    std::string datei;
    uint64_t fileSize = 0;
    int64_t nextRow = 0;
    int64_t records = 0;  // processed records
    bool headerSeen = false;
    int64_t dc = 0;
    std::vector<char> kept;  // per column: its cells are held in memory
    std::string scratch;
    std::vector<uint32_t> ends;  // field ends of the record at hand (see dbScanRecord)
    // A segment too short to stand alone carries over into the next one.
    bool carrying = false;
    int64_t carryOffset = 0;
    uint64_t carryLength = 0;
    std::string carry;
    // What could not be read is skipped; a writer cuts off what follows the last whole record.
    bool atEnd = false;      // the segment at hand ends with the file
    int64_t goodEnd = 0;     // file position after the header or record read last
    int64_t skipped = 0;     // segments that could not be read
    std::string skipReason;  // why the first of them could not

    // The file is read block by block; cells reference the bytes of a block in place.
    TDbSharedBlock block;
    size_t fill = 0;            // bytes of the block read from the file
    size_t scan = 0;            // where the current segment starts in the block
    int64_t blockPos = 0;       // file position of the block's first byte (may lie before 0)
    int64_t segStart = 0;       // file position of the current segment
    bool spanning = false;      // the segment's first bytes went to Fdbdsbuf
    bool inBlock = false;       // the record at hand lies in the block
    int64_t blockFirstRow = 0;  // first row stored from the block
    size_t blockUsed = 0;       // bytes of the block its cells reference
};

}  // namespace pk
