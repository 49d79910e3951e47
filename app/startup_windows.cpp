/*
 * Holds the fixed list of the program's window classes in creation order, each paired with the
 * caption the program sets for it, and looks captions up by class name. The list is a
 * function-local static built on first use, so every caller shares the same vector. Its views
 * refer to string literals, which last for the whole program, so the captions that are handed out
 * never dangle.
 */
#include "app/startup_windows.h"

namespace pk {

const std::vector<RWindowClass>& windowCreationOrder() {
    static const std::vector<RWindowClass> order{
        {"TMainform", ""},
        {"Tinfoform", "Produktinformationen"},
        {"Tindexerstellen", "Erstellen/Aktualisieren eines Index"},
        {"Tstatusframe", "Bitte warten"},
        {"Tfrmkonfig", "Konfiguration"},
        {"Tindexerstelleneinst", "Metainformationen übergehen"},
        {"TDateicopy", "Dateie(en) kopieren / verschieben "},
        {"TStatusdlg", ""},
        {"Teinfuehrung", "Herzlich Willkommen"},
        {"Texportliste", "Liste exportieren"},
        {"TAlbenExplorer", "Albenexplorer"},
        {"TAutoclosedialog", "Playerstart für DJ-Betrieb"},
        {"Tmemoryinfo", ""},
        {"Tpicview", ""},
        {"Tzinfviewer", ""},
        {"TPK_WMSAPI", "API Trace"},
        {"Tkeypad", ""},
        {"Tuserplayliste", "Playliste"},
        {"TMeldungsdialog", "Achtung"},
        {"Tzwischenablagewahl", "Datei(en) in die Zwischenablage kopieren"},
        {"Tloopmenue", "Loop"},
        {"TPK_STREAMINFO", "Titel Stream Informationen - warte auf Player"},
        {"Tmarkierungsimport", "Mediendateien markieren (einlesen aus Listendatei)"},
        {"Tuserplaylistenimport", "Playliste importieren"},
        {"Talbflow", "Albenauswahl"},
        {"Tindexverwaltung", "Indexverwaltung"},
        {"Tindexverwaltungeinst", "Einstellungen"},
        {"Tsubdirectory", "Lese Verzeichnisse"},
        {"Tindexerstellenverzscaneinst", "Einstellungen: Verzeichnis hinzufügen"},
        {"TEditorDlg", "Editor"},
        {"Tuserplaylistenexport", "Playliste exportieren"},
    };
    return order;
}

// Scans the 31 entries in order and returns the first match. windowCaption("Tfrmkonfig") gives
// "Konfiguration". "TMainform" gives an empty view, just as an unknown name does.
std::string_view windowCaption(std::string_view className) {
    for (const auto& w : windowCreationOrder()) {
        if (w.className == className)
            return w.caption;
    }
    return {};
}

}  // namespace pk
