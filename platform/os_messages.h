#pragma once
// German texts of the platform's start-up services (single instance, data path).
#include <string_view>

namespace pk::msg {

// printf format with the executable's file name.
inline constexpr std::string_view kAlreadyRunning = "Anwendung \"%s\" läuft bereits!";
// Follows the candidate folder and a line break.
inline constexpr std::string_view kDataPathNotCreated =
    "Fehler: Verzeichnisstuktur konnte nicht angelegt werden!";

}  // namespace pk::msg
