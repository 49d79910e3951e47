#pragma once
// Mark import: reads a list file of another program (LST, GRP, CSV, TXT, spreadsheet text)
// and marks every result row that matches an entry; an optional report lists the found and
// the missing entries.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/markimport/markimport_messages.h"

namespace pk {

class TResultGrid;

// Identification: "Dateiname (wie in Datei)", "Dateiname (ggf. Pfadangabe ignorieren)",
// "Titel und Artist".
enum class Markident { dateiname, dateinameohnepfad, titelartist };

struct RMarkimporteinstellungen {
    std::string Dateiname;
    Markident ident = Markident::dateiname;
    bool nureine = true;          // one result row per list entry
    bool nurexistierende = true;  // title/artist: only rows whose file exists
    // Reading: whole lines (optionally an excerpt "von" .. "bis"), or columns.
    bool spalten = false;
    bool ausschnitt = false;
    std::string von;
    std::string bis;
    std::string trenner{markmsg::kTab};  // "TAB", "|", ";", ","
    std::string qualifier;               // one character, empty: none
    int32_t spalte1 = 1;                 // 1-based, 0: none
    int32_t spalte2 = 0;
};

// The list entry of one line (empty: the line gives none).
std::string markeintrag(std::string_view zeile, const RMarkimporteinstellungen& e);
// The upper-cased key an entry is looked up with (empty: the entry is skipped).
std::string markschluessel(std::string_view eintrag, Markident ident);

// Lines of a list file: UTF-8 or UTF-16 with byte order mark, otherwise each line as UTF-8
// when it is well formed and as ANSI (Windows-1252) when not. Line ends CR LF, LF or CR.
std::vector<std::string> marklistenzeilen(std::string_view bytes);

// Presets.
enum class Markpreset { datenexport, lst, grp, excel, csv };
std::string_view presetname(Markpreset p);
// The preset of a list file's extension (".LST", ".GRP", ".CSV", ".TXT"); none for others.
std::optional<Markpreset> presetfuerdatei(std::string_view dateiname);
// Sets the reading and identification of a preset (`titelartist`: the Yes answer).
void voreinstellungsetzen(RMarkimporteinstellungen& e, Markpreset p, bool titelartist);
// The preset button: asks which identification to use, sets it, and tells to check columns.
void voreinstellung(RMarkimporteinstellungen& e, Markpreset p);

// A list file was chosen (or the window opened with one): takes it and applies the preset of
// its extension.
void dateiwaehlen(RMarkimporteinstellungen& e, const std::string& datei);

// The main window's command: needs a current row, stops the information thread (`stopinfo`).
// True when the window opens.
bool markimportoeffnen(TResultGrid& liste, int32_t currentRow,
                       const std::function<void()>& stopinfo);

struct RMarkimportergebnis {
    int32_t gefunden = 0;  // entries with at least one match
    int32_t zeilen = 0;    // lines read
    int32_t markiert = 0;  // matches marked
    std::vector<std::string> gefundenliste;
    std::vector<std::string> nichtgefundenliste;
    std::string fehler;  // read error, empty when none
};

// Receives the captions of the start button while the import runs.
using PcbMarkKnopf = std::function<void(const std::string& text)>;
// Opens a document with the desktop (the report); true when started.
using PcbOeffnen = std::function<bool(const std::string& datei)>;

// Reads the list and marks the matching rows.
RMarkimportergebnis markimport(TResultGrid& liste, const RMarkimporteinstellungen& e,
                               const PcbMarkKnopf& knopf = {});
// The lines of the report file.
std::vector<std::string> markberichtzeilen(const RMarkimportergebnis& r);
// Writes the report (ANSI, CR LF); a failure is warned about.
bool markberichtschreiben(const RMarkimportergebnis& r, const std::string& datei);
// data path + "/markierungsimport.txt"
std::string markberichtdatei(const std::string& dataPath);

// "Einlesen und Markieren" with its checks, messages and report (data path + report file).
// False when the input file is missing (the window stays open); otherwise `schliessen` closes
// the window once the button shows "fertig", before the result is shown.
bool einlesenundmarkieren(TResultGrid& liste, const RMarkimporteinstellungen& e,
                          const std::string& dataPath, const PcbMarkKnopf& knopf = {},
                          const PcbOeffnen& oeffnen = {},
                          const std::function<void()>& schliessen = {});

}  // namespace pk
