#pragma once
// Row information of a result row: the information text, reading the file again when the
// row's metadata is missing.
#include <cstdint>
#include <string>

#include "indexing/zusatzinfo_unit.h"

namespace pk {

class TResultGrid;

// Row information of result row `irow`: when column 3 is empty or `forcereadfromfile` is set,
// the file is read again by `lesen` (the indexer's reader when not given), merged into the
// index row (play statistics kept) and written back; then the text is built. False for a
// blank row or a row without a file name.
bool rowinf(TResultGrid& grid, int32_t irow, bool forcereadfromfile, std::string& rowinfstring,
            const PcbZusatzinfoLesen& lesen = zusatzinfoLesen);

}  // namespace pk
