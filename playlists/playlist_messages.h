/*
 * Holds the playlist feature's fixed file names, M3U tags, dialog file filters and user texts as
 * string_view constants, and declares format1 for filling their placeholders. format1 replaces
 * only the first "%" together with the character after it. A pattern with two placeholders
 * therefore needs two calls, the earlier placeholder first.
 */
#pragma once
// The user playlist's, the import's and the export's German texts and fixed names, in one
// place so one table test pins them.
#include <string>
#include <string_view>

namespace pk::plmsg {

// Names and file format.
inline constexpr std::string_view kGridName = "User_Playliste";
inline constexpr std::string_view kFolder = "UserPlaylists";
inline constexpr std::string_view kDefaultFile = "Default.m3u";
inline constexpr std::string_view kReportFile = "playlistreport.txt";
// readm3u compares this against the first line after trimming and uppercasing it, so the constant
// must stay uppercase.
inline constexpr std::string_view kHeader = "#EXTM3U";
// isExtinf uppercases a prefix of this length and compares, so this must stay uppercase. It has no
// colon, so the prefix test does not depend on what follows the tag.
inline constexpr std::string_view kExtinf = "#EXTINF";
// Title-line prefix written by m3utext; every entry gets a duration of zero.
inline constexpr std::string_view kExtinfZero = "#EXTINF:0,";
inline constexpr std::string_view kCountSuffix = "Dat.";
// Each filter pairs a description and a pattern separated by "|".
inline constexpr std::string_view kFileFilter = "Playliste (*.m3u)|*.m3u";
inline constexpr std::string_view kAnyFileFilter = "Alle Dateien (*.*)|*.*";

// Loading, saving and the file menu.
inline constexpr std::string_view kFileMissing = "Playlistendatei existiert nicht!";
inline constexpr std::string_view kInvalidFile = "Ungültige Playlistendatei!";
inline constexpr std::string_view kNotLoaded = "Playliste wurde nicht geladen!";
inline constexpr std::string_view kOverwrite =
    "Playlistendatei existiert bereits, wollen Sie die Datei überschreiben?";
inline constexpr std::string_view kNotSaved = "Playliste wurde nicht gespeichert!";
// The single %s is filled with format1.
inline constexpr std::string_view kDeleteQuestion = "Wollen Sie die Playliste %s löschen?";
inline constexpr std::string_view kDeleteFailed = "Fehler beim Löschen der Playliste!";

// Entries, play, pre-listen and tag editor.
inline constexpr std::string_view kLineBreakInName =
    "Die Datei %s wurde nicht in die Playliste übernommen: ihr Name enthält einen "
    "Zeilenumbruch, den eine Playlistendatei nicht speichern kann.";
inline constexpr std::string_view kNoFile = "Keine Datei gewählt/in Liste!";
inline constexpr std::string_view kFileNotFound = "Datei %s existiert nicht!";
inline constexpr std::string_view kRemoveAllQuestion =
    "Wollen Sie wirklich alle Dateien aus der Playliste entfernen?";
inline constexpr std::string_view kPlaySource = "Playliste";

// Search.
inline constexpr std::string_view kSearchCaption = "Suche in Playliste";
inline constexpr std::string_view kSearchPrompt = "Bitte Suchbegriff eingeben:";
inline constexpr std::string_view kNoMoreHits = "Keine (weiteren) Treffer!";

// Copy, clipboard and size.
inline constexpr std::string_view kChooseFolder = "Bitte Verzeichnis wählen";
inline constexpr std::string_view kCopyHeading = "Dateien Kopieren/Verschieben";
inline constexpr std::string_view kStars = "*** ";
inline constexpr std::string_view kCopyCancelled = "Kopiervorgang abgebrochen";
inline constexpr std::string_view kCopyFinished = "Kopiervorgang beendet";
inline constexpr std::string_view kCopyFailed = "Fehler beim Kopieren: %s";
inline constexpr std::string_view kCopyMissing = "Datei existiert nicht:";
inline constexpr std::string_view kClipboardQuestion =
    "Wollen Sie alle Dateien der Playliste in die Zwischenablage einfügen? (sonst wird nur die "
    "aktuell markierte kopiert)";
inline constexpr std::string_view kClipboardNotFound = "Datei '%s' nicht gefunden!";
// The leading space lets it follow a number directly.
inline constexpr std::string_view kMegabytes = " MB";

// Check and repair.
inline constexpr std::string_view kCheckQuestion[] = {
    "Playliste überprüfen:",
    "\n\r",
    "\n\r",
    "Hierbei werden ungültige Dateilinks über den Index zu korrigieren,",
    "\n\r",
    "dies funktioniert wenn:",
    "\n\r",
    "- der Index aktualisiert wurde",
    "\n\r",
    "- der richtige Index eingestellt wurde",
    "\n\r",
    "- die Dateien nur verschoben, nicht aber gelöscht oder umbenannt wurden",
    "\n\r",
    "\n\r",
    "Wollen Sie diese Funktion jetzt ausführen?"};
inline constexpr std::string_view kNoIndex = "Kein Index geladen!";
inline constexpr std::string_view kRepairError = "Fehler bei Playlistenkorrektur:";
inline constexpr std::string_view kRepairDone = "Funktion wurde ausgeführt!";
inline constexpr std::string_view kRepairFaulty = "fehlerhafte Dateiverweise wurden gefunden.";
inline constexpr std::string_view kRepairFixed = "davon konnten korrigiert werden.";
inline constexpr std::string_view kReportHeading =
    "Folgende Playlisteneinträge konnten nicht korrigiert werden:";

// Action trace.
inline constexpr std::string_view kTracePlay = "UP: Datei abspielen: ";
inline constexpr std::string_view kTraceRemove = "UP:Eintrag aus Liste entfernen";
inline constexpr std::string_view kTraceRemoveAll = "UP:alle aus Liste entfernen";
inline constexpr std::string_view kTraceSwap = "Playliste Postausch";
inline constexpr std::string_view kTracePrelisten = "UP:Vorhören";
inline constexpr std::string_view kTraceInfo = "UP: Dateiinfo";
inline constexpr std::string_view kTraceCopy = "UP:Dateien kopieren";
inline constexpr std::string_view kTraceClipboardAll = "UP: Dateien (";
inline constexpr std::string_view kTraceClipboardAllEnd = ") in Zwischenablage";
inline constexpr std::string_view kTraceClipboardOne = "UP: Datei in Zwischenablage";
inline constexpr std::string_view kTraceClose = "Formclose Userplayliste";

// Import window.
inline constexpr std::string_view kImportCaption = "Playliste importieren";
inline constexpr std::string_view kStartCaption = "Einlesen";
inline constexpr std::string_view kReading = "lese...";
inline constexpr std::string_view kProcessing = "verarbeite";
inline constexpr std::string_view kDone = "fertig";
inline constexpr std::string_view kImportError = "Beim Einlesen ist ein Fehler passiert:";
inline constexpr std::string_view kAdjustPaths =
    "Bitte Pfadkonvertierung entsprechend Ihrer Playliste anpassen.";

// Export window.
inline constexpr std::string_view kExportCaption = "Playliste exportieren";
inline constexpr std::string_view kExported = "Playliste exportiert";
// m3uutf8lines fills this with "0", so the exported line is "#CURTRACK 0".
inline constexpr std::string_view kCurtrack = "#CURTRACK %d";
inline constexpr std::string_view kExturl = "#EXTURL:%s";
// extinf fills %d with the seconds first, then %s with the display: 215 and "Artist - Song" give
// "#EXTINF:215,Artist - Song".
inline constexpr std::string_view kExtinfFormat = "#EXTINF:%d,%s";

// Replaces the first "%s" or "%d" of a pattern.
std::string format1(std::string_view pattern, std::string_view value);

}  // namespace pk::plmsg
