#pragma once
// Album search: the albums of the loaded media index whose name (or whose files' titles and
// artists) contain a term, each once with the number of its files.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"

namespace pk {

struct RAlbumtreffer {
    std::string name;
    int32_t anzahl = 0;
    int64_t ersteZeile = -1;  // index row of its first file
};

// Walks the index by mode ("t" tag, "v" folder, "l" both, "a" titles and artists), sorts by
// name (code units) and collapses equal names. `takt` is called now and then during the walk
// (the wait animation).
std::vector<RAlbumtreffer> albensuche(TDbDynGrid& index, const std::string& eingabe, char32_t modus,
                                      const std::function<void()>& takt = {});

}  // namespace pk
