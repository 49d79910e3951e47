#pragma once
// The comparison texts of a block of rows in one buffer, so the exact, every-word and any-word
// methods search the whole block at once instead of row by row.
#include <cstdint>
#include <string>
#include <vector>

#include "search/query/search_plan.h"

namespace pk {

class TSuchblock {
  public:
    // Whether the plan's method can run on a block (otherwise rows are judged one by one).
    static bool moeglich(const RSearchPlan& plan);

    void beginnen(const RSearchPlan& plan);
    void zeile(const RRowCells& zeile);  // the next row's comparison text
    void leer();                         // the next row is judged elsewhere
    // Adds 1 to `anzahl` of every row that is a hit.
    void treffer(std::vector<int32_t>& anzahl, std::string& puffer) const;

  private:
    // Rows containing the word: their flags in `gefunden` are set.
    void suchen(const std::string& wort, std::vector<uint8_t>& gefunden) const;

    static constexpr char kTrenner = '\n';

    const RSearchPlan* fplan = nullptr;
    std::string fpuffer;
    std::vector<size_t> fanfang;  // start of each row's text in the buffer
};

}  // namespace pk
