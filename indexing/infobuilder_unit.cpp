// The additional-information text of a file from the item selection.
#include "indexing/infobuilder_unit.h"

#include "indexing/infobuilder_items.h"
#include "indexing/mediaindex_unit.h"
#include "lists/dyngrid_unit.h"
#include "media/tag_adapter_unit.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "settings/konfig.h"

namespace pk {

// The table is built once as a constexpr static. Its tag characters must match the cases in
// infoitemtext, or the item's text stays empty.
const std::array<rowinfselectionitem, kRowinfItems>& rowinfselection() {
    static constexpr std::array<rowinfselectionitem, kRowinfItems> kItems = {{
        {"Album aus Verz.", '0', 60},
        {"Dateityp", '1', 25},
        {"Spieldauer", '2', 35},
        {"Modus", '3', 60},
        {"MPEG Version", '4', 40},
        {"Samplingrate", '5', 50},
        {"Audiolayer", '6', 40},
        {"Bitrate", '7', 25},
        {"Dateidatum", '8', 60},
        {"Indexname", '9', 60},
        {"Verzeichnis", 'A', 60},
        {"Dateiname", 'B', 60},
        {"Track Nr.", 'C', 30},
        {"Album", 'D', 60},
        {"Genre", 'E', 60},
        {"Gruppe", 'F', 60},
        {"Wertung (Nummer)", 'G', 20},
        {"Wertung (Sternchen)", 'H', 50},
        {"BPM", 'I', 40},
        {"Jahr", 'J', 40},
        {"zuletzt gespielt", 'K', 50},
        {"Abspielzähler", 'L', 20},
        {"Synchronisationspos.", 'M', 40},
    }};
    return kItems;
}

// Linear search over the table, where the first matching tag wins. An unknown tag gets
// kSubColumnDefaultWidth.
int32_t defaultcolwith(char tag) {
    for (const rowinfselectionitem& item : rowinfselection()) {
        if (item.Tag == tag) {
            return item.ColWidth;
        }
    }
    return kSubColumnDefaultWidth;
}

// Takes one item per character of auswahl. The separator is written even after an empty item, so
// positions stay aligned. Example: "1C" for "a.mp3" with track "7" gives "MP3", the separator,
// then "07". Only the outer blanks are trimmed. An empty auswahl gives an empty string.
std::string buildinfbyconfig(const std::string& filename, const std::string& index,
                             const std::string& zinf, std::string_view auswahl) {
    const RInfoQuelle quelle{filename, index, zinf};
    std::string text;
    for (size_t i = 0; i < auswahl.size(); ++i) {
        text += infoitemtext(auswahl[i], quelle);
        if (i + 1 < auswahl.size()) {
            text += kSubValueSeparator;
        }
    }
    return trim(text);
}

// Reads the selection from konfigSnapshot at the moment of the call.
std::string buildinfbyconfig(const std::string& filename, const std::string& index,
                             const std::string& zinf) {
    return buildinfbyconfig(filename, index, zinf, konfigSnapshot().zinfauswahl);
}

}  // namespace pk
