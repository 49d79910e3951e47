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
    // "Index Erstellen / Aktualisieren": false when refused (warning shown).
    bool okpressed();
    void schnellunchecked();
    void namechanged();
    void loeschen();
    // Step 4 after OK: asks, writes the configuration, runs the build. True when it finished.
    bool run(const PcbStatus& aktion);
    void cancel();

  private:
    TIndexverwaltung& fverwaltung;
    TIndexerstellung& ferstellung;
    Tsubdirectory& fscanner;
    TVerzliste& fverzliste;
};

}  // namespace pk
