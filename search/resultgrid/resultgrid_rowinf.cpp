// Row information of a result row, reading the file again when its metadata is missing.
#include "search/resultgrid/resultgrid_rowinf.h"

#include "indexing/infobuilder_unit.h"
#include "indexing/mediaindex_unit.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

// Reads the file, merges its values into the index row (play statistics kept) and writes the
// row back; `zinf` becomes the merged column 3. Nothing changes when a step fails.
void refreshFromFile(TResultGrid& grid, int32_t irow, const std::string& file, std::string& zinf,
                     const PcbZusatzinfoLesen& lesen) {
    std::string neu;
    dbrowdata row;
    if (!lesen || !lesen(file, neu) || !grid.lesedaten_row(irow, row) ||
        row.size() <= static_cast<size_t>(kMiColMeta)) {
        return;
    }
    std::string merged;
    if (!mergeMediaSubfields(row[kMiColMeta], neu, merged)) {
        return;
    }
    row[kMiColMeta] = merged;
    if (grid.schreibedaten_row(irow, row)) {
        zinf = merged;
    }
}

}  // namespace

bool rowinf(TResultGrid& grid, int32_t irow, bool forcereadfromfile, std::string& rowinfstring,
            const PcbZusatzinfoLesen& lesen) {
    if (grid.isblank(irow)) {
        return false;
    }
    const std::string file = grid.lesedaten(ld_pfad, irow);
    if (file.empty()) {
        return false;
    }
    const std::string index = grid.lesedaten(ld_indexname, irow);
    std::string zinf = grid.lesedaten(ld_meta, irow);
    if (zinf.empty() || forcereadfromfile) {
        refreshFromFile(grid, irow, file, zinf, lesen);
    }
    rowinfstring = buildinfbyconfig(file, index, zinf);
    return true;
}

}  // namespace pk
