// Copy and move of result rows.
#include "search/copymove/copymove_unit.h"

#include <unistd.h>

#include "_ShareIntern/units/db/dbtypes.h"
#include "indexing/mediaindex_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/filecopy.h"
#include "platform/paths.h"
#include "platform/statusdlg.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "settings/konfig.h"

namespace pk {

// Keeps references only: the result grid and the status dialog must outlive the window.
TDateicopy::TDateicopy(TResultGrid& liste, TStatusdlg& status) : fliste(liste), fstatus(status) {}

bool TDateicopy::oeffnen(int32_t currentRow) {
    // A blank current row means no search yet: it informs and the window stays closed.
    if (fliste.isblank(currentRow)) {
        dialogs().information(rgmsg::kErstSuchen);
        return false;
    }
    trace(copymsg::kTraceThread);
    if (stopinfothread) {
        stopinfothread();
    }
    trace(copymsg::kTraceAufruf);
    // Each opening resets to copying the current file; the target folder is kept.
    verschiebensetzen(false);
    auswahlsetzen(Kopierauswahl::aktuelle);
    return true;
}

void TDateicopy::auswahlsetzen(Kopierauswahl auswahl) {
    fauswahl = auswahl;
    if (auswahl == Kopierauswahl::aktuelle) {
        fauswahltext = copymsg::kEineDatei;
        return;
    }
    // Markierte counts the marked rows, angezeigte every row of the grid.
    const int32_t n =
        auswahl == Kopierauswahl::markierte ? fliste.countmarked() : fliste.rowcount();
    fauswahltext = dbFormat(copymsg::kMehrere, {std::to_string(n)});
}

void TDateicopy::verschiebensetzen(bool verschieben) {
    fverschieben = verschieben;
    // Moving switches index adjustment on, copying switches it off.
    findexanpassen = verschieben;
}

void TDateicopy::indexanpassensetzen(bool an) {
    if (fverschieben) {
        findexanpassen = an;
    }
}

void TDateicopy::verzeichniswaehlen() {
    const std::string gewaehlt =
        dialogs().chooseFolder(copymsg::kVerzeichnisWaehlen, fletzterordner);
    // A cancelled picker returns empty and keeps the target; a chosen folder gets a trailing
    // delimiter and becomes the picker's next start.
    if (!gewaehlt.empty()) {
        fletzterordner = includeTrailingDelim(gewaehlt);
        verzeichnis = fletzterordner;
    }
}

// An empty target would mean the root folder; it is refused and the window stays open.
bool TDateicopy::starten(int32_t currentRow) {
    // A target of blanks only is refused too.
    if (trim(verzeichnis).empty()) {
        dialogs().warning(copymsg::kKeinZiel);
        return false;
    }
    const bool ja =
        dialogs().confirmYesNo(fverschieben ? copymsg::kVerschiebenFrage : copymsg::kKopierenFrage);
    // The window closes whatever the answer, and true is returned for yes and for no.
    if (fensterschliessen) {
        fensterschliessen();
    }
    if (ja) {
        lauf(currentRow);
    }
    return true;
}

void TDateicopy::lauf(int32_t currentRow) {
    // The target ends in a delimiter, so a file name is appended directly.
    const std::string ziel = includeTrailingDelim(verzeichnis);
    fgestoppt = false;
    fstatus.clear(false);
    fstatus.addline(copymsg::kKopf);
    fstatus.addline(" ");
    fstatus.addline(" ");
    fstatus.show();
    // Progress runs over all rows; for one file it jumps to the end after it.
    fstatus.setmax(fliste.rowcount());
    fstatus.setposition(0);
    if (fauswahl == Kopierauswahl::aktuelle) {
        zeile(currentRow, ziel);
        fstatus.setposition(fliste.rowcount());
        if (fgestoppt) {
            abbruch();  // the one file's copy was stopped
            return;
        }
    } else {
        for (int32_t i = 1; i <= fliste.rowcount(); ++i) {
            fstatus.setposition(i);
            if (fauswahl == Kopierauswahl::angezeigte || fliste.ismarked(i - 1)) {
                zeile(i - 1, ziel);
            }
            // Checked after every row, selected or not, so closing the dialog stops the loop
            // within one row.
            if (!schleife()) {
                return;
            }
        }
    }
    fstatus.addline("");
    fstatus.addline(copymsg::kBeendet);
}

// After each row: a closed status dialog cancels, otherwise the interface catches up.
bool TDateicopy::schleife() {
    if (!fstatus.visible()) {
        abbruch();
        return false;
    }
    fstatus.processmessages();
    return true;
}

void TDateicopy::abbruch() {
    fstatus.addline("");
    fstatus.addline(copymsg::kAbgebrochen);
}

// Blank rows (the trailing row) carry no file.
void TDateicopy::zeile(int32_t r, const std::string& ziel) {
    if (fliste.isblank(r)) {
        return;
    }
    const std::string pfad = fliste.lesedaten(ld_pfad, r);
    const std::string neu = ziel + extractFileName(pfad);
    // The index row is repointed only after the copy and, when moving, the delete succeeded.
    if (kopieredatei(pfad, neu, fverschieben) && findexanpassen) {
        indexanpassen(r, neu);
    }
}

bool TDateicopy::kopieredatei(std::string quelle, const std::string& ziel, bool verschieben) {
    // Rows with no local file return false without a status line.
    if (!lokaledatei(quelle, konfig().DOWNLOADDIR, oeffnelink)) {
        return false;
    }
    // Compared upper-cased: a file already at the target path is reported and skipped.
    if (upperSystem(quelle) == upperSystem(ziel)) {
        fstatus.addline(std::string(copymsg::kSchonImZiel) + quelle);
        return false;
    }
    // Closing the status dialog during this file's copy stops it; a dialog closed before lets
    // the row finish, as the run cancels after a row.
    const bool sichtbar = fstatus.visible();
    // Reset per file, so a cancel only touches the copy in progress.
    fabbrechen = false;
    bool kopiert = false;
    bool geloescht = true;
    runOffThread(
        dateiarbeit,
        [&] {
            std::string fehler;
            kopiert = dateikopieren(quelle, ziel, fehler, &fabbrechen);
            // Stopped means the copy failed while the cancel flag was set, not every failed copy.
            fgestoppt = !kopiert && fabbrechen.load();
            // Deletes only after a successful copy when moving; a failed copy leaves geloescht
            // true, so only the copy error is reported.
            geloescht = !kopiert || !verschieben || ::unlink(quelle.c_str()) == 0;
        },
        [this, sichtbar] {
            // Cancels only when the dialog was visible at the start and has been closed since.
            if (sichtbar && !fstatus.visible()) {
                fabbrechen = true;
            }
        });
    // No line here; lauf() or schleife() writes the cancel lines.
    if (fgestoppt) {
        return false;  // the run ends with its cancel lines
    }
    if (!kopiert) {
        fstatus.addline(std::string(copymsg::kKopierfehler) + quelle);
        return false;
    }
    if (!geloescht) {
        fstatus.addline(std::string(copymsg::kLoeschfehler) + quelle);
        return false;
    }
    fstatus.addline(quelle);
    return true;
}

void TDateicopy::indexanpassen(int32_t r, const std::string& neuerpfad) {
    dbrowdata werte;
    // Unreadable rows or rows without the path column are left alone; otherwise only the path
    // value changes before the row is written back.
    if (!fliste.lesedaten_row(r, werte) || werte.size() <= static_cast<size_t>(kMiColPath)) {
        return;
    }
    werte[static_cast<size_t>(kMiColPath)] = neuerpfad;
    fliste.schreibedaten_row(r, werte);
}

}  // namespace pk
