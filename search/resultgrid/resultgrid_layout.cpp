// Column layout of the result and playlist grids.
#include "indexing/infobuilder_unit.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

// With alsEigeneSpalte of 0 or less, the first value is the whole width and the second is 1.
// Otherwise the grid is split at spaltenposition when at least 50 remain before it: width 300 at
// position 200 gives {100, 200}. A narrower grid, such as 220, gives {50, 170}.
RSpaltenbreiten spaltenbreiten(int32_t gridbreite, int32_t alsEigeneSpalte,
                               int32_t spaltenposition) {
    if (alsEigeneSpalte <= 0) {
        return {gridbreite, 1};
    }
    if (gridbreite >= spaltenposition + 50) {
        return {gridbreite - spaltenposition, spaltenposition};
    }
    return {50, gridbreite - 50};
}

namespace {

// A missing or blank part takes the default width of the kind letter at the same index in
// zinfauswahl, or kSubColumnDefaultWidth past its end. A value that does not parse or does not fit
// int32 also gives kSubColumnDefaultWidth.
int32_t subspaltenbreite(const std::vector<std::string_view>& teile, size_t n,
                         const std::string& zinfauswahl) {
    const std::string_view teil = n < teile.size() ? trimView(teile[n]) : std::string_view();
    if (teil.empty()) {
        return n < zinfauswahl.size() ? defaultcolwith(zinfauswahl[n]) : kSubColumnDefaultWidth;
    }
    int64_t value = 0;
    return dbParseInt(teil, value) && value >= INT32_MIN && value <= INT32_MAX
               ? static_cast<int32_t>(value)
               : kSubColumnDefaultWidth;
}

}  // namespace

// Splits zinfbreiten at commas into at most kSubColumnsMax parts: "80,,120" gives three parts, and
// the middle one takes its letter's default. Only column kRgColInfo uses these parts; every other
// column gets the default width.
void setsubspaltenbreiten(TdynGrid& grid, const std::string& zinfbreiten,
                          const std::string& zinfauswahl) {
    std::vector<std::string_view> teile;
    std::string_view rest = zinfbreiten;
    while (!rest.empty() && teile.size() < kSubColumnsMax) {
        const size_t comma = rest.find(',');
        teile.push_back(rest.substr(0, comma));
        // After a trailing comma the rest is empty and the split stops, so "80," yields one part.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    for (int32_t c = 0; c < kSubColumnInfoColumns; ++c) {
        for (int32_t k = 0; k < kSubColumnsMax; ++k) {
            const int32_t width = c == kRgColInfo
                                      ? subspaltenbreite(teile, static_cast<size_t>(k), zinfauswahl)
                                      : kSubColumnDefaultWidth;
            grid.setsubcolumnwidth(c, k, width);
        }
    }
}

}  // namespace pk
