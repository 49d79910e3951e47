// Term history, album key, hit count label and the letters from the configuration.
#include "indexing/mediaindex_unit.h"
#include "media/tag_adapter_unit.h"
#include "platform/textrules.h"
#include "search/query/search_messages.h"
#include "search/query/search_unit.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace pk {

// Aggregate initialisation is positional. The four settings land in RSuchoptionen in its member
// order, so reordering either side swaps options without any error.
RSuchoptionen suchoptionenAusKonfig() {
    const RKonfig& k = konfig();
    return {k.Suchquelle, k.Suchverfahren, k.Suchenach, k.Suchalbum};
}

// Moves the input to the front of the history. The first entry equal to the trimmed input,
// ignoring case, is dropped, and the list is then cut to kSuchverlaufMax. Example: [rock, pop]
// plus "Rock" gives [Rock, pop].
void suchbegriffmerken(std::vector<std::string>& liste, const std::string& eingabe) {
    const std::string t = trim(eingabe);
    for (auto it = liste.begin(); it != liste.end(); ++it) {
        if (equalsSystemCi(*it, t)) {
            // The break is required because erase invalidates it, so the loop cannot continue.
            liste.erase(it);
            break;
        }
    }
    liste.insert(liste.begin(), eingabe);
    if (liste.size() > kSuchverlaufMax) {
        liste.resize(kSuchverlaufMax);
    }
}

std::vector<std::string> suchbegriffauswahl(const std::vector<std::string>& liste) {
    std::vector<std::string> auswahl;
    for (const std::string& begriff : liste) {
        if (!begriff.empty()) {
            auswahl.push_back(begriff);
        }
    }
    return auswahl;
}

// Mode t gives the album tag and v the album folder. Modes a and l give both, as "tag" "folder".
// Any other mode gives an empty key.
std::string albumkey(std::string_view album, std::string_view pfad, char32_t modus) {
    switch (modus) {
        case U't':
            return std::string(album);
        case U'v':
            return albumfolder(pfad);
        case U'a':
        case U'l':
            return "\"" + std::string(album) + "\" \"" + albumfolder(pfad) + "\"";
        default:
            return {};
    }
}

std::string albumkeyrow(TDbDynGrid& index, int64_t r, char32_t modus) {
    // Only the cells the mode uses are read: v skips the metadata and t skips the path.
    const std::string meta = modus == U'v' ? std::string() : index.getcell(kMiColMeta, r);
    const std::string pfad = modus == U't' ? std::string() : index.getcell(kMiColPath, r);
    return albumkey(TDbDynGrid::getsubfield(meta, msf_album), pfad, modus);
}

std::string trefferanzeige(const TResultGrid& ergebnis) {
    const int32_t rows = ergebnis.rowcount();
    // A grid whose single row is blank holds no hit, so it reads as 0.
    if (rows < 2 && ergebnis.isblank(0)) {
        return "0" + std::string(suchmsg::kDateien);
    }
    return std::to_string(rows) + std::string(suchmsg::kDateien);
}

}  // namespace pk
