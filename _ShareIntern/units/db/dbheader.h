#pragma once
// The 1024-byte header of a table file: building it and checking a read one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_ShareIntern/units/db/dbtypes.h"

namespace pk {

struct RDbHeader {
    char revision = 0;
    int64_t dc = 0;                       // records in the file, live and deleted
    int64_t cc = 0;                       // column count
    std::string settings;                 // one "1"/"0" per column
    std::string contenttype;              // UTF-8
    std::vector<std::string> parameters;  // content parameter lines, UTF-8
};

// The header bytes of a new file; raises EDbError "Zu viele Parameter angegeben!".
std::string dbBuildHeader(const Rindexeinstellungen& settings, std::string_view contenttype,
                          const std::vector<std::string>& parameters);
// Checks the header segment of a revision C file; raises EDbError with the check's text.
RDbHeader dbParseHeader(std::string_view content);
// Only the magic and the revision byte (enough to tell the revision of a file).
void dbCheckMagicAndRevision(std::string_view content);
// A string list's text split into lines (CR LF, LF or CR end a line).
std::vector<std::string> dbSplitLines(std::string_view text);

}  // namespace pk
