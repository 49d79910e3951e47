#pragma once
// Record bytes of a table file: building a record and reading its fields.
#include <cstdint>
#include <string>
#include <string_view>

#include "_ShareIntern/units/db/dbtypes.h"

namespace pk {

// Length of the record for these values (zero padding not counted).
size_t dbRecordLength(const dbrowdata& values);
// Position text, TAB, "0", 0x05, then per value EF BB BF + value + 0x05.
void dbBuildRecord(std::string& out, int64_t position, const dbrowdata& values);
// Ten digits with leading zeros; a longer number is written as "0000000000".
std::string dbPositionText(int64_t position);

// Walks the fields of record content: the texts ended by 0x05 (bytes after the last are
// ignored).
class TDbFieldCursor {
  public:
    explicit TDbFieldCursor(std::string_view content) : rest_(content) {}
    bool next(std::string_view& field);

  private:
    std::string_view rest_;
};

// The record header field: position and delete flag (trimmed subfields 1 and 2).
struct RDbRecordHead {
    std::string_view position;
    std::string_view flag;
};
RDbRecordHead dbSplitRecordHead(std::string_view field);

// Decodes a data field: after EF BB BF as UTF-8 (malformed bytes become U+FFFD), otherwise as
// Windows-1252. The result points into `field` or into `scratch`.
std::string_view dbDecodeField(std::string_view field, std::string& scratch);
// A data field as the file holds it: after EF BB BF its bytes even when malformed (a file
// name the system could not decode), otherwise as dbDecodeField.
std::string_view dbStoredField(std::string_view field, std::string& scratch);

}  // namespace pk
