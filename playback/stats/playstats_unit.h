#pragma once
// Play statistics and the play log: every title handed to a player or a playlist gets its last
// played time and play count in the media index, and optionally one line in the play log.
#include <cstdint>
#include <string>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "platform/datetime.h"

namespace pk {

struct RPlaylogEinst {
    bool log = false;      // setting Log
    std::string logdatei;  // setting Logdatei
    std::string version;   // program version for the header of a new log file
};

// Records one play. `ref` is the index row number as text (may be empty: the row is looked up
// by its exact path). Errors are shown as one warning; the play goes on. False on an error.
bool recordplay(TDbDynGrid& index, const std::string& anzeige, const std::string& pfad,
                const std::string& ref, const RPlaylogEinst& einst, SystemTime now);
// The same with the process-wide settings and the clock.
bool recordplay(TDbDynGrid& index, const std::string& anzeige, const std::string& pfad,
                const std::string& ref);

}  // namespace pk
