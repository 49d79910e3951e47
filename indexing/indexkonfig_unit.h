#pragma once
// Index creation settings: the index configuration file, the placeholder words and the steps
// of the index dialog (Tindexerstellen) as logic the GUI wires to its controls.
#include <functional>
#include <string>
#include <vector>

#include "indexing/indexerstellung_unit.h"
#include "indexing/indexverwaltung_unit.h"
#include "indexing/verzliste_unit.h"

namespace pk {

inline constexpr int kPlatzhalterCount = 12;
// The twelve placeholder words of the running program, prefilled at start.
std::vector<std::string>& platzhalterworte();
std::vector<std::string> defaultPlatzhalter();

// Whether a folder can be saved in an index configuration (no control characters, which the
// reader refuses); warns when not.
bool storableFolder(const std::string& folder);
// Folders saved for an index; true when at least one was read. A folder with a control
// character refuses the whole configuration with a warning.
bool readIndexKonfig(const std::string& ordner, const std::string& name, Rverzliste& liste);
// Replaces the configuration file by the folders of `liste`.
void writeIndexKonfig(const std::string& ordner, const std::string& name, const Rverzliste& liste);
// Asks, then deletes the index file and its configuration file. True when deleted.
bool deleteIndex(const std::string& ordner, const std::string& name);

// The file-type question for an added folder: false when cancelled.
using PcbAskFileTypes = std::function<bool(bool& audio, bool& video)>;

// What reading folders takes from the settings; read on the user-interface thread, so the
// reading itself may run on a worker.
struct RScanOptions {
    bool cue = false;    // cuedateienlesen
    bool debug = false;  // debugstart
    static RScanOptions fromKonfig();
};

// One build or update as decided on the user-interface thread.
struct RIndexRun {
    std::string ordner;
    std::string name;
    bool schnellaktualisierung = true;
    std::vector<std::string> platzhalter;
};

class TIndexerstellen {
  public:
    TIndexerstellen(TIndexverwaltung& verwaltung, TIndexerstellung& erstellung,
                    Tsubdirectory& scanner, TVerzliste& verzliste);

    // Dialog fields.
    std::string indexname;
    std::vector<std::string> indexnamen;  // the name combo box
    bool unterverzeichnisse = true;
    bool schnellaktualisierung = true;
    std::string countlabel;
    std::vector<std::string> folderlines;

    // Steps 1 to 3 of opening; true when the 250 ms timer would run the name-change step.
    bool open(bool autoverzvorschlagen, const std::string& auswahlindexname);
    // "Verzeichnis(e) hinzufügen" with an already chosen folder (empty: the folder picker).
    bool addfolder(std::string folder, const PcbAskFileTypes& ask);
    void neubeginnen();
    void refresh();
    // The steps of addfolder: the refusals (warnings), then reading the folder and adding it
    // to the list (may run on a worker; refresh afterwards on the user-interface thread).
    bool acceptfolder(const std::string& folder);
    // While the scanner window is open no folder is added.
    bool scanneropen() const { return fscanner.visible(); }
    void readfolder(const Rverz& entry, const RScanOptions& options);
    // The steps of namechanged: the question (saved folders into `saved`, true on yes), then
    // taking them over and reading them (may run on a worker); refresh afterwards.
    bool offersaved(Rverzliste& saved);
    void takesaved(const Rverzliste& saved, const RScanOptions& options);
    // "Index Erstellen / Aktualisieren": false when refused (warning shown).
    bool okpressed();
    void schnellunchecked();
    void namechanged();
    void loeschen();
    // Step 4 after OK: asks, writes the configuration, runs the build. True when it finished.
    bool run(const PcbStatus& aktion);
    // The steps of run: asking and writing the configuration (false: the user keeps the old
    // index), the build (may run on a worker), and what follows it.
    bool preparerun(RIndexRun& plan);
    bool build(const RIndexRun& plan, const PcbStatus& aktion);
    void finishrun(const RIndexRun& plan, bool ok);
    void cancel();

  private:
    TIndexverwaltung& fverwaltung;
    TIndexerstellung& ferstellung;
    Tsubdirectory& fscanner;
    TVerzliste& fverzliste;
};

}  // namespace pk
