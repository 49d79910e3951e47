/*
 * German texts of the mark import window, as constexpr string_view: messages, the start button's
 * captions while it runs, the report file's name and headings, the preset question and preset
 * names, the control labels and the separator word for tab.
 */
#pragma once
// German texts of the mark import (window "Mediendateien markieren (einlesen aus Listendatei)").
#include <string_view>

namespace pk::markmsg {

inline constexpr std::string_view kKeineDatei = "Bitte Eingabedatei auswählen!";
inline constexpr std::string_view kDateiFehlt = "Bitte existierende Eingabedatei auswählen!";
inline constexpr std::string_view kLesefehler = "Beim Einlesen ist ein Fehler passiert:";
// The three %d are filled in order with the entries found, the lines read and the rows marked.
inline constexpr std::string_view kErgebnis =
    "Es wurden %d / %d Dateien gefunden, %d Einträge temporär im Suchergebnis markiert!";
// Asked after the result; yes writes the report and opens it.
inline constexpr std::string_view kBerichtFrage =
    "Wollen Sie die Liste der gefundenen und nicht gefundenen Titel ablegen?";
inline constexpr std::string_view kGespeichert = "Gespeichert als";
inline constexpr std::string_view kNichtGespeichert = "Die Liste konnte nicht gespeichert werden:";

// Captions of the start button while it runs.
inline constexpr std::string_view kStart = "Einlesen und Markieren";
inline constexpr std::string_view kLese = "lese...";
// %d gets the number of lines read, refreshed every fifth line.
inline constexpr std::string_view kVerarbeite = "verarbeite...(%d)";
inline constexpr std::string_view kFertig = "fertig";

// Report file "markierungsimport.txt" in the data path.
inline constexpr std::string_view kBerichtDatei = "markierungsimport.txt";
// Each of the report's two headings is followed by kLinie and an empty line, then its entries.
inline constexpr std::string_view kGefunden = "gefunden im aktuellen Suchergebnis:";
inline constexpr std::string_view kNichtGefunden = "nicht gefunden im aktuellen Suchergebnis:";
inline constexpr std::string_view kLinie = "=========================================";

// Presets.
inline constexpr std::string_view kVoreinstellung1 =
    "Dateien markieren aus Dateiliste - Voreinstellung:";
// Yes identifies by title and artist, no by file name.
inline constexpr std::string_view kVoreinstellung2 =
    "Wollen Sie die Dateien der Liste über Titel und Artist im Suchergebnis zu identifizieren?";
inline constexpr std::string_view kVoreinstellung3 =
    "Wählen Sie \"Nein\" die Dateien über die Dateinamen im Suchergebnis identifizieren.";
inline constexpr std::string_view kVoreinstellung4 =
    "(funktioniert nur wenn die Datei- und Pfadangaben in der Liste mit Ihrem System "
    "übereinstimmen)";
// Shown after the Excel and CSV presets.
inline constexpr std::string_view kSpaltenAnpassen =
    "Die Spalte(n)-Nummern müssen ggf. der Datei manuell angepasst werden!";
// Preset names, as presetname returns them.
inline constexpr std::string_view kPresetDatenexport = "Datenexportdatei";
inline constexpr std::string_view kPresetLst = "BPM LST Datei";
inline constexpr std::string_view kPresetGrp = "BPM GRP Datei";
inline constexpr std::string_view kPresetExcel = "Excel Textausgabe (Tab)";
inline constexpr std::string_view kPresetCsv = "CSV Datei (\"..\",\"..\",\"..\")";

// The window: caption and controls.
inline constexpr std::string_view kTitel = "Mediendateien markieren (einlesen aus Listendatei)";
inline constexpr std::string_view kDateiname = "Dateiname";
inline constexpr std::string_view kWaehlen = "wählen";
inline constexpr std::string_view kFilter = "Alle Dateien (*.*)|*.*";
inline constexpr std::string_view kIdentGruppe = "Identifizierung";
inline constexpr std::string_view kIdentDateiname = "Dateiname (wie in Datei)";
inline constexpr std::string_view kIdentOhnePfad = "Dateiname (ggf. Pfadangabe ignorieren)";
inline constexpr std::string_view kIdentTitelArtist = "Titel und Artist";
// The search runs from the last row up, so this marks the last matching row.
inline constexpr std::string_view kNurEine =
    "Nur jeweils eine Mediendatei im Suchergebnis je Eintrag in der Listendatei markieren";
// markimport checks this only when identifying by title and artist.
inline constexpr std::string_view kNurExistierende = "Nur existierende Dateien markieren";
inline constexpr std::string_view kLeseGruppe = "Einlesen";
inline constexpr std::string_view kGanzeZeilen = "ganze Zeilen lesen";
inline constexpr std::string_view kAusschnitt = "Ausschnitt ";
inline constexpr std::string_view kVon = "von";
inline constexpr std::string_view kBis = "bis";
inline constexpr std::string_view kSpalten = "die Datei ist Spaltenbasierend";
inline constexpr std::string_view kTrenner = "Trennzeichen";
inline constexpr std::string_view kQualifier = "Textqualifizierer";
inline constexpr std::string_view kSpalte1 = "Spalte 1";
inline constexpr std::string_view kSpalte2 = "Spalte 2";
inline constexpr std::string_view kPresetGruppe = "Voreinstellungen";

// Separator choice that stands for the tab character.
inline constexpr std::string_view kTab = "TAB";
// Passed to trace when the window opens.
inline constexpr std::string_view kTraceOeffnen = "Thread 01:32 stoppen";

}  // namespace pk::markmsg
