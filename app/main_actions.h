#pragma once
// The main window's commands as the context menu, the tool bar and the buttons offer them:
// captions, hints and order in one table each, so the widgets only build from them.
#include <array>
#include <cstdint>
#include <string_view>

namespace pk {

enum class TMainAction {
    play,
    appendPlaylist,
    prelisten,
    tagEditor,
    infoBox,
    mark,
    markAll,
    unmarkAll,
    markImport,
    appendMarked,
    appendShown,
    copyMove,
    fastCopy,
    deleteFile,
    deleteMarked,
    coverFromFolder,
    openWith,
    clipboard,
    openFolder,
    print,
    exportList,
    playingTime,
};

struct RMenuEntry {
    TMainAction action;
    std::string_view caption;
    bool separatorBefore = false;
    bool newColumn = false;  // the entry starts the menu's second column
};

// The result grid's context menu, in order.
inline constexpr std::array<RMenuEntry, 22> kResultGridMenu{{
    {TMainAction::play, "Abspielen (=Doppelklick)"},
    {TMainAction::appendPlaylist, "Zu Playlist hinzufügen (='#'-Taste  P1:\"<\", P2:\">\")"},
    {TMainAction::prelisten, "Datei vorhören (='-' Taste)"},
    {TMainAction::tagEditor, "Datei Info / TAG-Editor"},
    {TMainAction::infoBox, "Datei InfoBox einblenden"},
    {TMainAction::mark, "Datei markieren (='+' Taste bzw. Strg/Shift+Klick)"},
    {TMainAction::markAll, "Alle markieren"},
    {TMainAction::unmarkAll, "Alle Markierungen aufheben"},
    {TMainAction::markImport, "Mehrere Dateien markieren (Liste aus Text/CSV-Datei)"},
    {TMainAction::appendMarked, "Alle markierten zu Playliste hinzufügen"},
    {TMainAction::appendShown, "Alle gezeigten zu Playliste hinzufügen"},
    {TMainAction::copyMove, "Datei(en) kopieren/verschieben"},
    {TMainAction::fastCopy, "Schnellkopierfunktion (auf vorkonfiguriertes Ziel)"},
    {TMainAction::deleteFile, "Datei löschen"},
    {TMainAction::deleteMarked, "Alle markierten Dateien löschen"},
    {TMainAction::coverFromFolder, "Cover aus Verzeichnis anzeigen"},
    {TMainAction::openWith, "Datei mit anderem Programm öffnen", true},
    {TMainAction::clipboard, "Datei(en) in die Zwischenablage kopieren"},
    {TMainAction::openFolder, "Verzeichnis im Explorer öffnen", false, true},
    {TMainAction::print, "Suchergebnis drucken"},
    {TMainAction::exportList, "Suchergebnis exportieren"},
    {TMainAction::playingTime, "Spieldauer ausrechnen"},
}};

struct RToolButton {
    TMainAction action;
    std::string_view hint;
};

// The tool bar's 18 buttons from left to right.
inline constexpr std::array<RToolButton, 18> kToolButtons{{
    {TMainAction::play, "Datei abspielen (Doppelklick)"},
    {TMainAction::appendPlaylist, "Datei zu Playliste des Players hinzufügen (='#'-Taste)"},
    {TMainAction::prelisten, "Datei vorhöhren (auf optionaler 2. Soundkarte) (='<'-Taste)"},
    {TMainAction::tagEditor, "Datei Info / Tageditor"},
    {TMainAction::infoBox, "Datei Infobox anzeigen"},
    {TMainAction::mark, "Datei markieren (='+'-Taste)"},
    {TMainAction::markAll, "Alle markieren"},
    {TMainAction::unmarkAll, "Alle Markierungen aufheben"},
    {TMainAction::appendMarked, "Alle markierten zu Playliste hinzufügen"},
    {TMainAction::appendShown, "Alle gezeigten zu Playliste hinzufügen"},
    {TMainAction::copyMove, "Datei kopieren/verschieben"},
    {TMainAction::fastCopy, "Schnellkopierfunktion (auf vorkonfiguriertes Ziel)"},
    {TMainAction::deleteFile, "Datei löschen"},
    {TMainAction::deleteMarked, "alle markierten Dateien löschen"},
    {TMainAction::openFolder, "Verzeichnis im Explorer öffnen"},
    {TMainAction::print, "Suchergebnis drucken"},
    {TMainAction::exportList, "Suchergebnis exportieren"},
    {TMainAction::playingTime, "Spieldauer ausrechnen"},
}};

// Pointing at a tool button keeps the current row in the visible part of the grid: a row
// above it or below the visible rows becomes the top visible row. Returns the row to select.
int32_t rowKeptVisible(int32_t current, int32_t topRow, int32_t visibleRows);

// Captions of the main window's buttons.
namespace mainbutton {
inline constexpr std::string_view kIndex = "Index";
inline constexpr std::string_view kKonfig = "Konfig";
inline constexpr std::string_view kAlle = "Alle";
inline constexpr std::string_view kAlben = "Alben";
inline constexpr std::string_view kSortieren = "Sortieren";
inline constexpr std::string_view kPlayliste = "Playliste";
inline constexpr std::string_view kInfo = "Info";
inline constexpr std::string_view kVorher = "vorh.";
inline constexpr std::string_view kNaechst = "nächst.";
inline constexpr std::string_view kAbspielen = "Absp.";
inline constexpr std::string_view kAbspielenHint = "fortlaufende Wiedergabe der Playliste ";
inline constexpr std::string_view kSpaltenbreite = "<  >";
inline constexpr std::string_view kConsoleHide = "X";
inline constexpr std::string_view kConsoleShow = "Playerkontr.";
}  // namespace mainbutton

}  // namespace pk
