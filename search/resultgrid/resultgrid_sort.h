#pragma once
// Sorting and shuffling the result grid: one key per row by the sort kind, a stable order of
// the keys by character code, and the rows' three columns moved into that order at once.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

class TResultGrid;

// Sort kinds of the menu, 1 to 16; kind 0 is "zufällig mischen".
enum rgsortart : int {
    rs_mischen = 0,
    rs_name = 1,
    rs_album = 2,
    rs_laenge = 3,
    rs_samplerate = 4,
    rs_bitrate = 5,
    rs_verzeichnis = 6,
    rs_wertung = 7,
    rs_gruppe = 8,
    rs_datum = 9,
    rs_track = 10,
    rs_genre = 11,
    rs_dateityp = 12,
    rs_bpm = 13,
    rs_jahr = 14,
    rs_zlgespielt = 15,
    rs_abspielzaehler = 16,
};
inline constexpr int kSortArtMax = 16;

// A number in [0, n) for n > 0; the shuffle's source of chance.
using PcbRandom = std::function<uint32_t(uint32_t n)>;
// Seeded from the clock.
PcbRandom clockRandom();

// The sort key of a row by kind (1 to 16), upper-cased by the system's rule. `spalte0` is the
// row's column 0, `pfad` its file path, `meta` its metadata (index column 3).
std::string sortkey(int art, std::string_view spalte0, std::string_view pfad,
                    std::string_view meta);
// A file date "dd.mm.yyyy hh:mm:ss" as "yyyy-mm-dd"; other texts trimmed up to the first blank.
std::string datumskey(std::string_view datum);

// The row order of the keys: a stable sort (equal keys keep their order), ascending or
// descending by character code. Element i is the old row that goes to row i.
std::vector<int32_t> sortorder(const std::vector<std::string>& keys, bool aufsteigend);
// The order of "zufällig mischen": each row from the first to the second-to-last of `count`
// swapped with a random one among those (when the last row is not the trailing blank row it
// takes part as well: `mitLetzter`).
std::vector<int32_t> mischorder(int32_t count, bool mitLetzter, const PcbRandom& random);

// Moves every row of the grid to its place: row i gets the old row order[i], all columns.
void applyorder(TResultGrid& grid, const std::vector<int32_t>& order);

// Sorts the grid by kind (1 to 16) or shuffles it (kind 0). No checks, no messages.
void sortresultgrid(TResultGrid& grid, int art, bool aufsteigend, const PcbRandom& random);

// What the sort command needs from the window.
struct RSortCommandEnv {
    bool alleEingelesen = true;  // the information thread has read every shown row
    std::string trefferText;     // the hit count label, for the trace
    std::function<void()> warteStart;
    std::function<void()> warteEnde;
    PcbRandom random;  // empty: clockRandom()
    // Runs the sort (`work`) and then `done`; empty: both at once on this thread.
    std::function<void(std::function<void()> work, std::function<void()> done)> run;
};

// The command "Sortieren" / "zufällig mischen" with its checks, trace and wait panel. False
// when a check refused it; true when the sort ran or was handed to `env.run`.
bool sortcommand(TResultGrid& grid, int art, bool aufsteigend, const RSortCommandEnv& env);

}  // namespace pk
