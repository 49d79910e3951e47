// Load and search, as the main window's search triggers run it.
#include "search/query/search_control.h"

#include "indexing/indexverwaltung_unit.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/query/search_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

TSuchsteuerung::TSuchsteuerung(TIndexverwaltung& verwaltung, TDbDynGrid& index,
                               TResultGrid& ergebnis)
    : fverwaltung(verwaltung), findex(index), fergebnis(ergebnis) {
    // Each index load first empties the result grid and, when the hook is set, the album grid.
    fverwaltung.setBeforeLoad([this] {
        fergebnis.clear();
        if (albumgridleeren) {
            albumgridleeren();
        }
    });
}

bool TSuchsteuerung::laden(bool alleIndizes) {
    return fverwaltung.indexload(findex, alleIndizes);
}

void TSuchsteuerung::schliessen() {
    fergebnis.clear();
    if (albumgridleeren) {
        albumgridleeren();
    }
    findex.db_done();
}

std::string TSuchsteuerung::ladenundsuchen(const std::string& eingabe, const RSuchoptionen& opt,
                                           bool alleIndizes, std::vector<std::string>* verlauf) {
    // Cleared first, so a failed load, an empty term or a missing index leaves an empty last
    // result.
    fletztes = {};
    const RIndexSelection& auswahl = fverwaltung.selection();
    // A selection starting with "#" is treated like no index: it leads to the question instead of
    // a load.
    if (!auswahl.items.empty() && !auswahl.selected.starts_with("#")) {
        fergebnis.clear();
        // Mode below 1 means no file is attached; when the load fails, everything is closed and
        // the label is "".
        if (findex.db_getmode() < 1 && !laden(alleIndizes)) {
            schliessen();
            return {};
        }
        // The load reported success but still attached nothing.
        if (findex.db_getmode() < 1) {
            return {};
        }
        if (!eingabe.empty()) {
            if (verlauf != nullptr && opt.quelle != U'w') {
                suchbegriffmerken(*verlauf, eingabe);
            }
            fletztes = suche(findex, fergebnis, eingabe, opt, takt);
        }
    } else if (!eingabe.empty() &&
               dialogs().confirmYesNo(std::string(suchmsg::kKeinIndexFrage1) +
                                      std::string(kMsgBreak) +
                                      std::string(suchmsg::kKeinIndexFrage2)) &&
               indexerstellen) {
        indexerstellen();
    }
    // The label of the grid's current content, also when no search ran.
    return trefferanzeige(fergebnis);
}

}  // namespace pk
