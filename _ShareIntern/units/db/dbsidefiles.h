#pragma once
// Files beside a table file: time-stamped backup copies, and the temporary file in which a
// whole table file is composed before it takes the original's place.
#include <string>
#include <string_view>

namespace pk {

// datei + suffix + "yyyymmddhhnnsszzz" (local time).
std::string dbBackupName(const std::string& datei, std::string_view suffix);
// A copy of the file under dbBackupName(datei, suffix); its name, or empty with the reason in
// `error`.
std::string dbBackupCopy(const std::string& datei, std::string_view suffix, std::string& error);

// The temporary file of a table file: the same name in the folder ".pktmp" beside it, so it is
// never listed among the folder's tables and one rename puts it in place.
std::string dbTempFile(const std::string& datei);
// Makes room for the temporary file: creates its folder and removes a file left behind by a
// run that ended early. False (with the reason) while another run still holds that file.
bool dbClaimTempFile(const std::string& temp, std::string& error);
// Removes the temporary file if it is still there, and its folder once it is empty.
void dbReleaseTempFile(const std::string& temp);

}  // namespace pk
