/*
 * German texts of the result list export, kept as constexpr string_view so callers build
 * std::string from them where they join texts: dialog messages, header words of the text export,
 * the M3U first line, the window's labels and the defaults of the special-format replacements.
 */
#pragma once
// German texts of the result list export.
#include <string_view>

namespace pk::exportmsg {

inline constexpr std::string_view kKeineZieldatei = "Bitte erst eine Zieldatei wählen!";
inline constexpr std::string_view kUeberschreiben =
    "Wollen Sie die vorhandene Datei überschreiben?";
inline constexpr std::string_view kNichtGeloescht = "Datei konnte nicht gelöscht werden!";
inline constexpr std::string_view kFehler = "Fehler bei Export!";
// The leading blanks are part of the text that is shown.
inline constexpr std::string_view kFertig = "      Fertig!";

// Text export.
inline constexpr std::string_view kListe = "Liste";
// Goes between the product word and the program version, blanks included, giving "Liste -
// <product> Ver. <version>".
inline constexpr std::string_view kVer = " Ver. ";
// Followed by a blank and the first ten characters of the formatted date and time.
inline constexpr std::string_view kDatum = "Datum:";
// Followed by a blank and the formatted date and time from index 11 on.
inline constexpr std::string_view kZeit = "Zeit:";
// Put before the folder when a path line is written, e.g. "=> " followed by the folder.
inline constexpr std::string_view kOrdnerPrefix = "=> ";

// M3U export.
inline constexpr std::string_view kExtM3u = "#EXTM3U";

// The export window: caption, controls and the save dialog's filter.
inline constexpr std::string_view kTitel = "Liste exportieren";
inline constexpr std::string_view kDateiname = "Dateiname";
inline constexpr std::string_view kWaehlen = "wählen";
// Description and pattern are separated by "|".
inline constexpr std::string_view kFilter = "Alle Dateien (*.*)|*.*";
inline constexpr std::string_view kTextGruppe = "Text-Export";
inline constexpr std::string_view kPfadzeile =
    "Pfadausgabe als eigene Zeile (Dateien sollten nach Verzeichnis sortiert sein)";
inline constexpr std::string_view kTitelliste = "Titelliste mit angezeigten Zusatzinformationen";
inline constexpr std::string_view kDateiliste = "Dateiliste";
inline constexpr std::string_view kTextExport = "Text-Export";
inline constexpr std::string_view kSonderGruppe = "Spezialformat-Export";
inline constexpr std::string_view kLaufwerk = "konvertiere Laufwerk zu:";
inline constexpr std::string_view kLaufwerkZielName = "Laufwerksziel";
// The source's "\\" is a single backslash in the shown text.
inline constexpr std::string_view kSlash = "konvertiere '\\' zu '/'";
inline constexpr std::string_view kApostroph = "' ersetzen durch";
inline constexpr std::string_view kApostrophName = "Ersatz für '";
inline constexpr std::string_view kAnfuehrung = "\" ersetzen durch";
inline constexpr std::string_view kAnfuehrungName = "Ersatz für \"";
inline constexpr std::string_view kM3uExport = "Playlisten-Export im m3u Format";
inline constexpr std::string_view kDatenExport = "Daten-Export als CSV (Spalten)";
inline constexpr std::string_view kFortschritt = "Fortschritt";
inline constexpr std::string_view kAbbrechen = "Abbrechen";

// Defaults of the special-format settings.
inline constexpr std::string_view kLaufwerkZiel = "\\\\Computername\\Pfad";
// Two apostrophes, written for each apostrophe or backquote.
inline constexpr std::string_view kApostrophErsatz = "''";
// Two double quotes, written for each double quote.
inline constexpr std::string_view kAnfuehrungErsatz = "\"\"";

}  // namespace pk::exportmsg
