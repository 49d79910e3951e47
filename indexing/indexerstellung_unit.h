#pragma once
// indexerstellung: builds a media index from scratch or brings it up to date from the file
// list the directory scan collected. Progress, pause and cancel go through Tstatusframe.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "indexing/indexreader_unit.h"
#include "indexing/statusframe_unit.h"
#include "indexing/subdirectory_unit.h"
#include "indexing/verzliste_unit.h"
#include "lists/dyngrid_unit.h"

namespace pk {

struct RIndexCounters {
    int64_t removed = 0;
    int64_t updated = 0;
    int64_t added = 0;
};

class TIndexerstellung {
  public:
    // `clock` gives seconds of wall time for the duration; empty: the system clock.
    TIndexerstellung(TDbDynGrid& grid, Tstatusframe& status, Tsubdirectory& scanner,
                     TVerzliste& verzliste, std::function<double()> clock = {});

    // The file list of the run ("ie_Dateien"): one path per row.
    TdynGrid& dateien() { return fdateien; }

    // Builds (quick false, or no index file yet) or updates the index `ordner` + name + ".db".
    // True when finished; the table has no file attached afterwards.
    bool indexerstellung(const std::string& ordner, const std::string& indexname,
                         bool schnellaktualisierung, const std::vector<std::string>& platzhalter,
                         const PcbStatus& aktion);
    // Fills columns 0 and 3 of `row` (column 1 holds the path); CUE tracks are added as rows.
    bool einlesen(dbrowdata& row, bool addcue, const std::vector<std::string>& platzhalter,
                  const PcbStatus& aktion);
    // Trace, scanner lists, file list and folder list emptied.
    void speicherfreigabe();

    const RIndexCounters& counters() const { return fcounters; }
    bool fullbuild() const { return ffull; }
    // The text of the closing information message of the last finished run.
    const std::string& summary() const { return fsummary; }

  private:
    void prepare(const std::string& file);
    bool putinplace(const std::string& file, std::string& error);
    void discardtemp();
    void phase1(const std::vector<std::string>& platzhalter, const PcbStatus& aktion);
    void checkrow(int64_t r, int64_t n, class TPathLookup* lookup,
                  const std::vector<std::string>& platzhalter, const PcbStatus& aktion);
    void phase2(const std::vector<std::string>& platzhalter, const PcbStatus& aktion);
    void step(const std::string& action, int64_t k, int64_t n, const std::string& path);
    void addcuetracks(dbrowdata& row, const std::string& path);
    bool finish();
    bool abort(const std::string& file);
    std::string buildsummary() const;

    TDbDynGrid& fgrid;
    Tstatusframe& fstatus;
    Tsubdirectory& fscanner;
    TVerzliste& fverzliste;
    std::function<double()> fclock;
    TdynGrid fdateien{"ie_Dateien"};
    TIndexFileReader freader;
    RIndexCounters fcounters;
    bool ffull = false;
    double fstart = 0.0;
    std::string fsummary;
    std::string fordner;
    std::string fname;
    // The new index is built beside the old one and takes its place when the run ends.
    std::string ftemp;
    bool fattached = false;  // the table works on ftemp
};

enum class FileDateState { missing, unchanged, changed };
// The update rule: a file whose stored date equals its last-write time, that time plus one
// hour or minus one hour (summer/winter time) is unchanged. One stat per file.
FileDateState checkFileDate(const std::string& storedDate, const std::string& path);

}  // namespace pk
