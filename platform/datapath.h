#pragma once
// The writable data folder named after a product word, and the write test it relies on.
// The launchers and pkctl resolve it by the same rule as the main program.
#include <string>
#include <string_view>

namespace pk {

// Base A (per user) and base B (all users), each without trailing separator and empty when it
// does not name an existing folder. APPDATA / ALLUSERSPROFILE when either is set; otherwise
// A is $XDG_DATA_HOME (default ~/.local/share), made when missing, and B is absent.
struct DataPathBases {
    std::string perUser;
    std::string allUsers;
};
DataPathBases dataPathBases();

// True when a file can be created in `folder` (which ends in a separator).
bool writeTest(std::string_view folder);

// Candidate A is perUser/W, candidate B allUsers/Anwendungsdaten/W. An existing writable
// candidate wins (A before B); with `create` a missing candidate is made below a writable base
// (A before B; a failure is warned about). Empty when none works; never ends in a separator.
std::string resolveDataPath(const DataPathBases& bases, std::string_view productWord, bool create);
std::string resolveDataPath(std::string_view productWord, bool create);

}  // namespace pk
