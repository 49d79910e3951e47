#pragma once
// Index management: where the index files live, the list of indexes, loading one or all of
// them into the media index table, the group list and the run-time path adjustment.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"

namespace pk {

// Shown in the index selection when no index exists; never an index name.
inline constexpr std::string_view kKeinIndex = "# Kein Index geladen, bitte erstellen oder laden !";

// Index folder: data path + "/index/", or `indexausnetzwerk` when `indexausnetzwerkladen` is
// on (warnings when that is empty or does not exist). Always ends with the separator.
std::string indexordner(const std::string& dataPath, bool indexausnetzwerkladen,
                        const std::string& indexausnetzwerk);
// Index folder for the process-wide configuration (konfig()).
std::string indexordner(const std::string& dataPath);

// index folder + name + ".db" / ".ini"
std::string indexdatei(const std::string& ordner, const std::string& name);
std::string indexkonfigdatei(const std::string& ordner, const std::string& name);

// Names sorted and compared without regard to case, each once.
class TNameList {
  public:
    bool add(const std::string& name);  // false when already present
    bool contains(const std::string& name) const;
    void clear() { fnames.clear(); }
    const std::vector<std::string>& names() const { return fnames; }

  private:
    std::vector<std::string> fnames;
};

// Base names (trimmed) of every "*.db" file of the folder, as a TNameList.
TNameList readIndexList(const std::string& ordner);

// The main window's index selection as logic: its entries and the selected text.
struct RIndexSelection {
    std::vector<std::string> items;
    std::string selected;
    // The selected name when it is an index name (non-empty, not starting with "#").
    std::string indexName() const;
};

// Run-time adjustment kinds (anptyp).
enum : int32_t {
    anp_keine = 0,
    anp_statisch = 1,
    anp_automatisch = 2,
    anp_web = 3,
};

struct Rwebeinst {
    std::string webroot;
    std::string internetadresse;
};

struct rindexanpassung {
    std::string indexname;
    int32_t anptyp = anp_keine;
    std::string statisch_laufw;
    Rwebeinst webeinst;
};

// Hook called before an index load so result lists that refer to row numbers are emptied.
using PcbBeforeIndexLoad = std::function<void()>;

// Owns the index list, the selection, the group list and the held adjustment for one run.
class TIndexverwaltung {
  public:
    // `dataPath` without trailing separator; `startPath` is the program's folder (portable mode).
    TIndexverwaltung(std::string dataPath, std::string startPath);

    // Index folder for the current configuration (konfig()).
    std::string ordner() const;

    // Rebuilds the index list and the selection; with `selectConfigured` selects `AKTUELL`.
    void refresh(bool selectConfigured);
    const TNameList& indexList() const { return findexliste; }
    RIndexSelection& selection() { return fselection; }

    // Attaches the selected index, or all indexes, to `grid` with `indexmemmode`; adds their
    // groups to the group list. False without a name or when db_init fails (warning).
    bool indexload(TDbDynGrid& grid, bool all);
    // Attaches the named index (the selection is set to it first).
    bool indexloadnamed(TDbDynGrid& grid, const std::string& name);
    // Loads for reading only (see db_init): for callers that never write to the index.
    void setReadOnly(bool readonly) { freadonly = readonly; }
    void setBeforeLoad(PcbBeforeIndexLoad hook) { fbeforeload = std::move(hook); }
    const TNameList& groups() const { return fgroups; }
    TNameList& groups() { return fgroups; }
    void addGroups(TDbDynGrid& grid);

    // Run-time adjustment of the index named last.
    const rindexanpassung& anpassung() const { return fanpassung; }
    rindexanpassung& anpassung() { return fanpassung; }
    void loadanpassung(const std::string& name);
    bool saveanpassung();  // writes the held record into its index's configuration file
    // Adjusts a stored path of the named index; true when the returned path is usable.
    bool doindexanpassung(std::string& pfaddatei, const std::string& _indexname);
    // While the management dialog is open no path is adjusted.
    void setDialogOpen(bool open) { fdialogopen = open; }

  private:
    std::string fdataPath;
    std::string fstartPath;
    TNameList findexliste;
    TNameList fgroups;
    RIndexSelection fselection;
    rindexanpassung fanpassung;
    PcbBeforeIndexLoad fbeforeload;
    bool fdialogopen = false;
    bool freadonly = false;
};

// Root replacement of the run-time adjustment: keeps the path after its drive or share root.
std::string replaceRoot(const std::string& path, std::string newRoot);
// Root of the start path: "\\server\share\" or "X:\" (or "/" for a Linux path).
std::string startRoot(const std::string& startPath);

}  // namespace pk
