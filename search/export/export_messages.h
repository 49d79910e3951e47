#pragma once
// German texts of the result list export.
#include <string_view>

namespace pk::exportmsg {

inline constexpr std::string_view kKeineZieldatei = "Bitte erst eine Zieldatei wählen!";
inline constexpr std::string_view kUeberschreiben =
    "Wollen Sie die vorhandene Datei überschreiben?";
inline constexpr std::string_view kNichtGeloescht = "Datei konnte nicht gelöscht werden!";
inline constexpr std::string_view kFehler = "Fehler bei Export!";
inline constexpr std::string_view kFertig = "      Fertig!";

// Text export.
inline constexpr std::string_view kListe = "Liste";
inline constexpr std::string_view kVer = " Ver. ";
inline constexpr std::string_view kDatum = "Datum:";
inline constexpr std::string_view kZeit = "Zeit:";
inline constexpr std::string_view kOrdnerPrefix = "=> ";

// M3U export.
inline constexpr std::string_view kExtM3u = "#EXTM3U";

// Defaults of the special-format settings.
inline constexpr std::string_view kLaufwerkZiel = "\\\\Computername\\Pfad";
inline constexpr std::string_view kApostrophErsatz = "''";
inline constexpr std::string_view kAnfuehrungErsatz = "\"\"";

}  // namespace pk::exportmsg
