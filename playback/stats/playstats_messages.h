#pragma once
// German texts of the play statistics and the play log.
#include <string_view>

namespace pk::playstatsmsg {

inline constexpr std::string_view kFehler = "Fehler in Log/Statistikfunktion:";
inline constexpr std::string_view kGetrow = "DB_Getrow (%d) nicht möglich";
inline constexpr std::string_view kUpdaterow = "DB_updaterow (%d) nicht möglich";
inline constexpr std::string_view kLogdatei = "Logdatei";
inline constexpr std::string_view kVer = " Ver. ";
inline constexpr std::string_view kLogOeffnen = "Logdatei kann nicht geöffnet werden: ";

}  // namespace pk::playstatsmsg
