#pragma once
// German texts and fixed words of the album cover browser.
#include <string_view>

namespace pk::albflowmsg {

inline constexpr std::string_view kAufruffehler = "Albflow Aufruffehler";
inline constexpr std::string_view kTitel = " Titel";
inline constexpr std::string_view kEinenMoment = "(einen Moment bitte...)";
inline constexpr std::string_view kKeinTitel = "- -";
inline constexpr std::string_view kPlayer1 = " (Player1)";
inline constexpr std::string_view kPlayer2 = " (Player2)";

}  // namespace pk::albflowmsg
