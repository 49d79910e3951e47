// Result rows and their way to the index row behind them.
#include "search/resultgrid/resultgrid_unit.h"

#include "indexing/indexverwaltung_unit.h"
#include "indexing/mediaindex_unit.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_messages.h"

namespace pk {

// The grid starts with a single row, which is the trailing blank row that the add methods write
// into.
TResultGrid::TResultGrid(TDbDynGrid& index, TIndexverwaltung* verwaltung)
    : findex(index), fverwaltung(verwaltung), fgrid(std::string(kResultGridName)) {
    fgrid.setcolcount(kRgColCount);
    fgrid.setrowcount(1);
    fgrid.setinvisiblecols(1);
}

void TResultGrid::clear() {
    fgrid.clearlikestringgrid();
}

// Indexes outside the grid count as blank, so a current row of -1 is refused just like the empty
// trailing row.
bool TResultGrid::isblank(int32_t r) const {
    return r < 0 || r >= fgrid.rowcount() || trimView(fgrid.getcell(kRgColText, r)).empty();
}

std::string TResultGrid::displayname(int32_t r) const {
    std::string text = fgrid.getcell(kRgColText, r);
    std::string_view rest = text;
    // Only one kMarkChar is removed; the two-blank unmarked prefix falls away in the trim.
    if (rest.starts_with(kMarkChar)) {
        rest.remove_prefix(kMarkChar.size());
    }
    return trim(rest);
}

void TResultGrid::addhit(int64_t indexrow, std::string_view name) {
    // The hit goes into the last row, which is the trailing blank one, and the count then grows by
    // one so that a new blank row follows: with 1 row, row 0 is filled and the count becomes 2.
    const int32_t r = fgrid.rowcount() - 1;
    fgrid.setcell(kRgColText, r, std::string(kUnmarkedPrefix) + std::string(name));
    fgrid.setcell(kRgColRef, r, std::to_string(indexrow));
    fgrid.setrowcount(r + 2);
}

// The texts and references of all hits go into two buffers and then into the grid in one step
// per column.
void TResultGrid::addhits(const std::vector<int64_t>& indexrows,
                          const std::vector<std::string_view>& names) {
    const int32_t first = fgrid.rowcount() - 1;
    // Grows by the number of hits in one step and keeps a blank row at the end: 1 row and 3 hits
    // fill rows 0 to 2 and give 4 rows. names must have at least as many entries as indexrows.
    fgrid.setrowcount(first + 1 + static_cast<int32_t>(indexrows.size()));
    size_t laenge = 0;
    for (std::string_view name : names) {
        laenge += kUnmarkedPrefix.size() + name.size();
    }
    std::string texte;
    std::string refs;
    texte.reserve(laenge);  // no reallocation: the views below stay valid
    // 20 characters cover any int64 in decimal, sign included, so refs never reallocates and its
    // views stay valid.
    refs.reserve(indexrows.size() * 20);
    std::vector<std::string_view> textviews;
    std::vector<std::string_view> refviews;
    for (size_t i = 0; i < indexrows.size(); ++i) {
        const size_t t = texte.size();
        texte.append(kUnmarkedPrefix).append(names[i]);
        textviews.emplace_back(texte.data() + t, texte.size() - t);
        const size_t f = refs.size();
        refs.append(std::to_string(indexrows[i]));
        refviews.emplace_back(refs.data() + f, refs.size() - f);
    }
    fgrid.setcells(kRgColText, first, textviews);
    fgrid.setcells(kRgColRef, first, refviews);
}

void TResultGrid::removetrailingempty() {
    // Removes the last row without checking that it is blank, and never takes the grid below one
    // row.
    if (fgrid.rowcount() >= 2) {
        fgrid.setrowcount(fgrid.rowcount() - 1);
    }
}

// Every row operation first checks the hidden reference of the row.
bool TResultGrid::refcheck(int32_t row, int64_t& ref, std::string_view routine) {
    std::string_view text;
    // The first test that fails chooses the reason; ref is written only by a successful parse, and
    // the warning joins the routine prefix and the reason.
    if (row < 0 || row >= fgrid.rowcount()) {
        text = rgmsg::kAusserhalb;
    } else {
        const std::string cell = fgrid.getcell(kRgColRef, row);
        if (cell.empty()) {
            text = rgmsg::kRefLeer;
        } else if (!dbParseInt(cell, ref)) {
            text = rgmsg::kRefUngueltig;
        }
    }
    if (text.empty()) {
        return true;
    }
    dialogs().warning(std::string(routine) + std::string(text));
    return false;
}

bool TResultGrid::indexrow(int32_t row, int64_t& ref, bool schreiben) {
    return refcheck(row, ref, schreiben ? rgmsg::kSchreiben : rgmsg::kLesen);
}

std::string TResultGrid::lesedaten(int modus, int32_t row) {
    int64_t ref = 0;
    if (!refcheck(row, ref, rgmsg::kLesen)) {
        return {};
    }
    std::string dname;
    int64_t rec = 0;
    switch (modus) {
        case ld_pfad: {
            std::string pfad = findex.getcell(kMiColPath, ref);
            // The adjustment works on a copy, so the stored path is returned whenever there is no
            // verwaltung, the record information cannot be read, or doindexanpassung declines.
            std::string adjusted = pfad;
            if (fverwaltung != nullptr && findex.db_getrecinf(ref, dname, rec) &&
                fverwaltung->doindexanpassung(adjusted, dname)) {
                return adjusted;
            }
            return pfad;
        }
        case ld_indexname:
            // db_getrecinf gives the index name and the record position in one call; both modes
            // yield an empty text when it fails.
            return findex.db_getrecinf(ref, dname, rec) ? dname : std::string();
        case ld_meta:
            return findex.getcell(kMiColMeta, ref);
        case ld_recpos:
            return findex.db_getrecinf(ref, dname, rec) ? std::to_string(rec) : std::string();
        default:
            dialogs().warning(rgmsg::kSpaltennummer);
            return {};
    }
}

bool TResultGrid::lesedaten_row(int32_t row, dbrowdata& values) {
    int64_t ref = 0;
    if (!refcheck(row, ref, rgmsg::kLesen)) {
        return false;
    }
    // A bad reference and a failed index read give separate warnings, so the message tells which
    // step failed.
    if (!findex.db_getrow(ref, values)) {
        dialogs().warning(rgmsg::kLadefehler);
        return false;
    }
    return true;
}

bool TResultGrid::schreibedaten_row(int32_t row, const dbrowdata& values) {
    int64_t ref = 0;
    if (!refcheck(row, ref, rgmsg::kSchreiben)) {
        return false;
    }
    if (!findex.db_updaterow(ref, values)) {
        dialogs().warning(rgmsg::kUpdatefehler);
        return false;
    }
    return true;
}

bool TResultGrid::loeschedaten_row(int32_t row) {
    int64_t ref = 0;
    if (!refcheck(row, ref, rgmsg::kSchreiben)) {
        return false;
    }
    if (!findex.db_delrow(ref)) {
        dialogs().warning(rgmsg::kUpdatefehler);
        return false;
    }
    return true;
}

}  // namespace pk
