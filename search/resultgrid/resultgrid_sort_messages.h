#pragma once
// German texts of sorting the result grid: the sort menu's captions, messages and trace.
#include <array>
#include <string_view>

namespace pk::rgsortmsg {

// Kinds 1 to 16 in menu order (index 0 = kind 1).
inline constexpr std::array<std::string_view, 16> kArten = {
    "nach Name",    "nach Albenname",   "nach Länge",        "nach Samplingrate",
    "nach Bitrate", "nach Verzeichnis", "nach Wertung",      "nach Gruppe",
    "nach Datum",   "nach Track Nr.",   "nach Genre",        "nach Dateityp",
    "nach BPM",     "nach Jahr",        "nach zl. gespielt", "nach Abspielzähler"};
inline constexpr std::string_view kAufsteigend = "aufst.";
inline constexpr std::string_view kAbsteigend = "abst.";
inline constexpr std::string_view kMischen = "zufällig mischen";
inline constexpr std::string_view kSortieren = "Sortieren";

inline constexpr std::string_view kZuWenig =
    "Sortieren ist erst ab mind. zwei Einträgen im Suchergebnis möglich!";
inline constexpr std::string_view kTraceSortieren = "Einträge in Suchergebnis sortieren";
inline constexpr std::string_view kTraceNach = " -> Sortiere nach:";

}  // namespace pk::rgsortmsg
