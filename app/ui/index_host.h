#pragma once
// The main window's media index: the index selector's entries, the one media index table and
// the play statistics every play records into it.
#include <string>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "indexing/indexverwaltung_unit.h"
#include "playback/players/player_ports.h"

namespace pk {

class TIndexHost : public TPlayRecorder {
  public:
    TIndexHost(const std::string& dataPath, const std::string& startPath);

    // The selector's entries with the configured index selected.
    const RIndexSelection& refresh();
    void select(const std::string& name) { verwaltung_.selection().selected = name; }
    // The selected index, or all indexes when searching in all of them is set.
    bool load();
    void shutdown();
    bool loaded() const { return index_.db_getmode() >= 1; }
    TDbDynGrid& index() { return index_; }
    TIndexverwaltung& verwaltung() { return verwaltung_; }

    void recordPlay(const std::string& display, const std::string& path,
                    const std::string& rowReference) override;

  private:
    TIndexverwaltung verwaltung_;
    TDbDynGrid index_;
};

}  // namespace pk
