#pragma once
// The result grid: the search hits, each pointing at a row of the loaded media index through a
// hidden reference column. Every command that works on the current or the marked files reaches
// the index row, its path and its metadata through this class.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "lists/dyngrid_unit.h"

namespace pk {

class TIndexverwaltung;

// Columns of the result grid.
inline constexpr int32_t kRgColText = 0;  // prefix + display name
inline constexpr int32_t kRgColInfo = 1;  // additional information
inline constexpr int32_t kRgColRef = 2;   // index row number (hidden)
inline constexpr int32_t kRgColCount = 3;
inline constexpr std::string_view kResultGridName = "main_ergebnisgrid";

// Marked rows begin with "×", unmarked ones with two blanks.
inline constexpr std::string_view kMarkChar = "\xC3\x97";
inline constexpr std::string_view kUnmarkedPrefix = "  ";
// Column 1 after an edit whose information could not be rebuilt.
inline constexpr std::string_view kInfoGeaendert = "(geändert)";

// Read value modes.
enum lesedatenmodus : int {
    ld_pfad = 0,       // path of index column 1, run-time adjusted
    ld_indexname = 1,  // base name of the row's index file
    ld_meta = 2,       // index column 3
    ld_recpos = 3,     // record position in the index file
};

// The shell's "Open" verb for a link (the browser fetches it). True when started.
using PcbOpenLink = std::function<bool(const std::string& link)>;

class TResultGrid {
  public:
    // `verwaltung` supplies the run-time path adjustment; null: paths are used as stored.
    TResultGrid(TDbDynGrid& index, TIndexverwaltung* verwaltung = nullptr);

    TdynGrid& grid() { return fgrid; }
    const TdynGrid& grid() const { return fgrid; }
    TDbDynGrid& index() { return findex; }
    TIndexverwaltung* verwaltung() { return fverwaltung; }

    // Empties to one blank row.
    void clear();
    int32_t rowcount() const { return fgrid.rowcount(); }
    // A row whose column 0 is blank after trimming (the trailing row, or no row at all).
    bool isblank(int32_t r) const;
    // The display name without prefix, trimmed.
    std::string displayname(int32_t r) const;

    // Hits of a search: written into the trailing empty row, then a new empty row follows.
    void addhit(int64_t indexrow, std::string_view name);
    // Several hits at once (one row count change), in order.
    void addhits(const std::vector<int64_t>& indexrows, const std::vector<std::string_view>& names);
    void removetrailingempty();

    // Row operations; each warns ("Interner Fehler: ...") and fails on a bad reference.
    bool indexrow(int32_t row, int64_t& ref, bool schreiben);
    std::string lesedaten(int modus, int32_t row);
    bool lesedaten_row(int32_t row, dbrowdata& values);
    bool schreibedaten_row(int32_t row, const dbrowdata& values);
    bool loeschedaten_row(int32_t row);

    // Marks.
    bool ismarked(int32_t r) const;
    std::string markprefix(int32_t r) const;  // "×" when marked, else "  "
    void markrows(int32_t r1, int32_t r2, bool alsounmark);
    void unmarkall();
    int32_t countmarked() const;
    // The commands "Alle markieren" / "Alle Markierungen entfernen" (current row checked first).
    bool markallcommand(int32_t currentRow);
    bool unmarkallcommand(int32_t currentRow);

    // "Spieldauer ausrechnen": the text of the sum of every row's duration.
    std::string spieldauertext();
    // The command with its checks and message; `alleEingelesen`: the information thread is done.
    void spieldauercommand(int32_t currentRow, bool alleEingelesen);

    // Information box: title and text for a row (Tzinfviewer).
    std::string infoboxtitle(int32_t row) const;
    std::string infoboxtext(int32_t row);

  private:
    bool refcheck(int32_t row, int64_t& ref, std::string_view routine);
    void setmark(int32_t r, bool marked);

    TDbDynGrid& findex;
    TIndexverwaltung* fverwaltung;
    TdynGrid fgrid;
};

// Web indexes: a link becomes the local copy in `downloaddir` when one exists; otherwise the
// link is handed to `open` (trace "Datei herunterladen: ") and the result is false.
bool lokaledatei(std::string& pfad, const std::string& downloaddir, const PcbOpenLink& open);
// Percent-encodes every character outside the link-safe set; false when the text is not UTF-8.
bool linkkodieren(std::string_view link, std::string& encoded);

// Duration text "mm:ss" of subfield 2 to seconds (0 for "??" and texts of at most 2 characters).
int64_t spieldauersekunden(std::string_view dauer);
// "h Stunden, m Minuten, s Sekunden" (hours and minutes only when above 0).
std::string spieldauerformat(int64_t sekunden);

// Column layout of a result or playlist grid.
struct RSpaltenbreiten {
    int32_t titel = 0;
    int32_t info = 0;
};
RSpaltenbreiten spaltenbreiten(int32_t gridbreite, int32_t alsEigeneSpalte,
                               int32_t spaltenposition);
// Sub-column widths of column 1 from `zinfbreiten` and `zinfauswahl`; every other column 45.
void setsubspaltenbreiten(TdynGrid& grid, const std::string& zinfbreiten,
                          const std::string& zinfauswahl);

}  // namespace pk
