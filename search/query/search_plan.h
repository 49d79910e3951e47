#pragma once
// Inside the search: the term prepared once per search, and the match of one row.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "indexing/mediaindex_unit.h"
#include "search/query/search_unit.h"
#include "search/query/search_upper.h"

namespace pk {

enum filterart : uint8_t { fa_keine, fa_wertunggenau, fa_wertungmind, fa_name, fa_jahr };

struct RSearchPlan {
    RSuchoptionen opt;
    std::string S;                   // the upper-cased input, not trimmed
    std::vector<std::string> worte;  // at most 99
    std::vector<uint8_t> C;          // significant characters of S (ids), at most 255
    bool alle = false;               // S is "*"
    // Source "w".
    filterart art = fa_keine;
    mediasubfield filterfeld = msf_rating;
    std::string V;
    bool fragen = false;  // V is "<Eingabe>": ask for genre or year first
    // File kind: the catalogue lists the extension must be in (empty admits every file).
    std::string extliste;
    // Columns the comparison text needs.
    bool braucht[kMiColCount] = {false, false, false, false};
};

// The cells of one index row the comparison reads.
struct RRowCells {
    std::string_view name;
    std::string_view pfad;
    std::string_view meta;
};

// The texts a row's comparison text is made of, in order, not yet upper-cased: one for the
// sources "t", "g" and "a", name, album key and genre for "l".
struct RComparisonParts {
    std::array<std::string_view, 3> teil;
    size_t anzahl = 1;
    std::string puffer;  // holds an album key that had to be composed
};

RSearchPlan suchplan(const std::string& eingabe, const RSuchoptionen& opt);
void vergleichsteile(const RSearchPlan& plan, const RRowCells& zeile, RComparisonParts& teile);
// Appends " " + Q + the upper-cased comparison text of the row + Q + " ".
void vergleichstext(const RSearchPlan& plan, const RRowCells& zeile, std::string& x);
// Whether one occurrence of each word can be found, each blotted out once found.
bool jedeswort(const RSearchPlan& plan, std::string& x);
// How often the row is a hit (0 none; the group filter may give more than one).
int32_t treffer(const RSearchPlan& plan, const RRowCells& zeile, std::string& puffer);
// Whether the file kind of the path is admitted.
bool dateiartpasst(const RSearchPlan& plan, std::string_view pfad, std::string& puffer);

// Pieces shared by the parts of the search.
std::string_view subfieldView(std::string_view meta, int64_t n);
int32_t filtertreffer(const RSearchPlan& plan, std::string_view meta, std::string& puffer);
void filterplanen(RSearchPlan& plan);
std::vector<uint8_t> signifikant(std::string_view upper, size_t max);
bool aehnlichIds(std::string_view x, const std::vector<uint8_t>& c);
// The same on the pieces of a comparison text (either letter case: they are upper-cased in
// the reading).
bool aehnlichTeile(const RComparisonParts& teile, const std::vector<uint8_t>& c);

}  // namespace pk
