#pragma once
// Files beside a table file: time-stamped backup copies.
#include <string>
#include <string_view>

namespace pk {

// datei + suffix + "yyyymmddhhnnsszzz" (local time).
std::string dbBackupName(const std::string& datei, std::string_view suffix);
// A copy of the file under dbBackupName(datei, suffix); its name, or empty with the reason in
// `error`.
std::string dbBackupCopy(const std::string& datei, std::string_view suffix, std::string& error);

}  // namespace pk
