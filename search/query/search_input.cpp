// What the search input offers for a source.
#include "search/query/search_input.h"

#include "search/query/search_unit.h"

namespace pk {

RSuchfeld suchfeldvorbereiten(char32_t quelle, bool warFesteListe,
                              const std::vector<std::string>& verlauf,
                              const std::vector<std::string>& gruppen) {
    RSuchfeld feld;
    // Source w swaps the input for a fixed list of filters built from the groups and always clears
    // the text. Other sources clear it only when leaving that list.
    if (quelle == U'w') {
        feld.festeListe = true;
        feld.textLeeren = true;
        feld.eintraege = filterliste(gruppen);
        return feld;
    }
    feld.textLeeren = warFesteListe;
    feld.eintraege = suchbegriffauswahl(verlauf);
    return feld;
}

}  // namespace pk
