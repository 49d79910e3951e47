#pragma once
// Lines of the old revisions A and B: header and record parsing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_ShareIntern/units/db/dbtypes.h"

namespace pk {

inline constexpr char kOldFieldDelim = '\xA1';
inline constexpr char kOldSubDelim = '\xBF';

struct ROldHeader {
    int64_t dc = 0;
    char revision = 0;
    int64_t cc = 0;
    Rindexeinstellungen settings;
};

// Both raise EDbError with the texts of the conversion.
ROldHeader dbParseOldHeader(std::string_view line);
// False for a deleted record; otherwise `values` holds cc values.
bool dbParseOldRecord(std::string_view line, int64_t dsnr, const ROldHeader& header,
                      dbrowdata& values);

// Cuts the old files' bytes into lines: CR ends a line, LF and 0x00 are dropped, a line is
// kept at most the record buffer long.
class TDbOldLineSplitter {
  public:
    // Feeds bytes; `onLine` gets each complete line.
    template <typename F>
    void feed(std::string_view bytes, F&& onLine) {
        for (char c : bytes) {
            if (c == '\r') {
                onLine(std::string_view(line_));
                line_.clear();
            } else if (c != '\n' && c != '\0' && line_.size() < dbformat::kMaxRecord) {
                line_ += c;
            }
        }
    }
    template <typename F>
    void finish(F&& onLine) {
        if (!line_.empty()) {
            onLine(std::string_view(line_));
        }
        line_.clear();
    }

  private:
    std::string line_;
};

}  // namespace pk
