#pragma once
// The texts of the WMA tag class, in one place so one table-driven test can pin them.
#include <string_view>

namespace pk::wma_messages {

inline constexpr std::string_view kOpenFailed = "%s konnte nicht geöffnet werden!";
inline constexpr std::string_view kWriteFailed = "%s konnte nicht geschrieben werden!";
inline constexpr std::string_view kEditFailed = "Bearbeiten fehlgeschlagen";
inline constexpr std::string_view kLoadSuffix = " (loadfromfile_wma verabeitung)";
inline constexpr std::string_view kSaveSuffix = " (savetofile_wma verabeitung)";
inline constexpr std::string_view kYes = "Ja";
inline constexpr std::string_view kNo = "Nein";

}  // namespace pk::wma_messages
