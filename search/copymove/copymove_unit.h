#pragma once
// The copy window (TDateicopy): copies or moves the files behind the current, the marked or all
// shown result rows into a folder, optionally pointing their index rows at the new place, and
// logs every file in the status dialog.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/offthread.h"
#include "search/copymove/copymove_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

class TStatusdlg;

// rbnuraktuelles, rballemarkierten, rballeangezeigten
enum class Kopierauswahl { aktuelle, markierte, angezeigte };

class TDateicopy {
  public:
    TDateicopy(TResultGrid& liste, TStatusdlg& status);

    // Hooks of the main window: stopping the information thread, and the browser hand-over of
    // web-index rows without a local copy.
    std::function<void()> stopinfothread;
    PcbOpenLink oeffnelink;
    // The window closes after the question, before the run (the status dialog shows it).
    std::function<void()> fensterschliessen;
    // Runs each file's copy (and delete) off the user-interface thread while the program stays
    // alive; closing the status dialog meanwhile stops a copy between two blocks.
    PcbOffThread dateiarbeit;

    // Opening by the command: needs a current row; resets the window. True: show it.
    bool oeffnen(int32_t currentRow);
    // A selection button was clicked: sets the selection and its text.
    void auswahlsetzen(Kopierauswahl auswahl);
    // "Verschieben" checks and enables "Index anpassen", "Kopieren" unchecks and disables it.
    void verschiebensetzen(bool verschieben);
    // Checking "Index anpassen" by hand; ignored while it is disabled.
    void indexanpassensetzen(bool an);
    // "Verzeichnis wählen": the folder picker replaces the target folder unless cancelled.
    void verzeichniswaehlen();

    // "Starten": asks, then runs on `currentRow` or the selection. True when the window closes.
    bool starten(int32_t currentRow);

    // Copy one file; true when copied (and, when moving, the source deleted).
    bool kopieredatei(std::string quelle, const std::string& ziel, bool verschieben);
    // Points the index row of result row `r` at `neuerpfad`.
    void indexanpassen(int32_t r, const std::string& neuerpfad);

    Kopierauswahl auswahl() const { return fauswahl; }
    const std::string& auswahltext() const { return fauswahltext; }
    bool verschieben() const { return fverschieben; }
    bool indexanpassenan() const { return findexanpassen; }
    bool indexanpassenaktiv() const { return fverschieben; }
    std::string verzeichnis;  // edt_Verzeichnis; kept between openings in one run

  private:
    void lauf(int32_t currentRow);
    void zeile(int32_t r, const std::string& ziel);
    bool schleife();
    void abbruch();

    TResultGrid& fliste;
    TStatusdlg& fstatus;
    Kopierauswahl fauswahl = Kopierauswahl::aktuelle;
    std::string fauswahltext{copymsg::kEineDatei};
    bool fverschieben = false;
    bool findexanpassen = false;
    std::string fletzterordner;
    std::atomic<bool> fabbrechen{false};  // read by the file work
    bool fgestoppt = false;               // it stopped a copy
};

}  // namespace pk
