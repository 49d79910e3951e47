/*
 * Holds one index manager and one media index table. refresh rebuilds the selector's entries, load
 * opens the selection into the table according to SUCHEINALLENLISTEN, and shutdown closes the
 * table's database. Plays are recorded only while the table is loaded.
 */
#include "app/ui/index_host.h"

#include "indexing/mediaindex_unit.h"
#include "playback/stats/playstats_unit.h"
#include "settings/konfig.h"

namespace pk {

TIndexHost::TIndexHost(const std::string& dataPath, const std::string& startPath)
    : verwaltung_(dataPath, startPath), index_(std::string(kMediaIndexDebugName)) {}

const RIndexSelection& TIndexHost::refresh() {
    verwaltung_.refresh(true);
    return verwaltung_.selection();
}

bool TIndexHost::load() {
    return verwaltung_.indexload(index_, konfig().SUCHEINALLENLISTEN);
}

void TIndexHost::shutdown() {
    index_.db_done();
}

// Plays without a loaded index are not counted anywhere.
void TIndexHost::recordPlay(const std::string& display, const std::string& path,
                            const std::string& rowReference) {
    if (loaded()) {
        recordplay(index_, display, path, rowReference);
    }
}

}  // namespace pk
