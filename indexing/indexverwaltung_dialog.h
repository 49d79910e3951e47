#pragma once
// The index management dialog (Tindexverwaltung) and its web settings dialog
// (Tindexverwaltungeinst) as logic: list, selection, buttons and the adjustment fields.
#include <string>
#include <vector>

#include "indexing/indexverwaltung_unit.h"

namespace pk {

// OK check of the web settings: false with the warning shown.
bool checkWebEinst(const Rwebeinst& par);
// Copies index file and configuration file into `target` (never over an existing file).
bool backupIndex(const std::string& ordner, const std::string& name, const std::string& target);

class TIndexverwaltungDialog {
  public:
    enum class Result { none, create, update };

    explicit TIndexverwaltungDialog(TIndexverwaltung& verwaltung) : fverwaltung(verwaltung) {}

    // Dialog fields.
    std::vector<std::string> liste;
    std::string selected;  // empty: no selection
    std::string groupcaption;
    int32_t anptyp = anp_keine;
    std::string laufwerk;
    Result result = Result::none;

    // Steps 1 to 4 of anzeigen (the GUI then shows the dialog modally).
    void anzeigen();
    void neuerstellen();
    void aktualisieren();
    // True when the index was deleted (the user confirmed and its files are gone).
    bool loeschen();
    void sichern(std::string target);  // empty target: the folder picker
    void auswahl(const std::string& name);
    bool einstellungen(const Rwebeinst& par);  // the web settings dialog's OK
    // "Laufzeitanpassung speichern": true when the dialog is to close.
    bool speichern();

  private:
    bool selectioncheck();
    void showadjustment();
    TIndexverwaltung& fverwaltung;
};

}  // namespace pk
