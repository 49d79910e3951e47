#pragma once
// The search: walks every row of the loaded media index, builds one comparison text per row by
// the search source, matches it by the method, filters the hits by file kind and appends them
// to the result grid.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"

namespace pk {

class TResultGrid;

inline constexpr int32_t kTrefferlimit = 500000;
inline constexpr char kSuchQuote = '"';
inline constexpr int kMaxSuchworte = 99;
inline constexpr int kSuchverlaufMax = 50;

// The search letters (settings Suchquelle, Suchverfahren, Suchenach, Suchalbum).
struct RSuchoptionen {
    char32_t quelle = U't';     // t title/artist, a album key, g genre, l all three, w filters
    char32_t verfahren = U'g';  // g exact phrase, u every word, o any word, n similar
    char32_t nach = U'a';       // a audio, v video, l both
    char32_t album = U't';      // album key: t tag, v folder, a/l both
};
// The letters of the process-wide configuration.
RSuchoptionen suchoptionenAusKonfig();

enum class Suchende { normal, trefferlimit, abgebrochen };

struct RSuchergebnis {
    Suchende ende = Suchende::normal;
    int32_t treffer = 0;
};

// Called at most once a second during the row walk (the wait animation).
using PcbSuchTakt = std::function<void()>;

// Runs the row walk for `eingabe` (the untrimmed input) and fills `ergebnis`, which must have
// been emptied. Questions of the "<Eingabe>" filters go through dialogs().input().
RSuchergebnis suche(TDbDynGrid& index, TResultGrid& ergebnis, const std::string& eingabe,
                    const RSuchoptionen& opt, const PcbSuchTakt& takt = {});

// Term history (FSuchbegriffListe): the input goes to the front, an equal older entry (letter
// case ignored, compared with the trimmed input) leaves, at most 50 stay.
void suchbegriffmerken(std::vector<std::string>& liste, const std::string& eingabe);
// The drop-down content: the non-empty entries in order.
std::vector<std::string> suchbegriffauswahl(const std::vector<std::string>& liste);

// Filter list of the source "w" for the given group names.
std::vector<std::string> filterliste(const std::vector<std::string>& gruppen);

// Album key of a row from its album tag and path, by the mode letter of Suchalbum.
std::string albumkey(std::string_view album, std::string_view pfad, char32_t modus);
std::string albumkeyrow(TDbDynGrid& index, int64_t r, char32_t modus);

// Similar matching of an upper-cased comparison text against the upper-cased term.
bool aehnlich(std::string_view x, std::string_view term);

// Hit count label: "n Dat." ("0 Dat." for a grid holding only a blank row).
std::string trefferanzeige(const TResultGrid& ergebnis);

}  // namespace pk
