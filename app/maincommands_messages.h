/*
 * Holds the German texts that the main window's commands show or write to the action trace, as
 * constexpr string views grouped by command. Texts with %s are format strings that dbFormat fills
 * with one value, such as a path or a folder. The commands use the other texts in one of two ways:
 * a path is appended directly, or kMsgBreak is put between two texts.
 */
#pragma once
// German texts of the main window's commands: messages, questions and action trace lines.
#include <array>
#include <string_view>

namespace pk::cmdmsg {

// Play, append, pre-listen.
inline constexpr std::string_view kTraceAbspielen = "Datei abspielen: ";
inline constexpr std::string_view kTraceAnfuegen = "Datei an Playliste anfügen: ";
inline constexpr std::string_view kTraceAlleAnfuegen = "Alle Dateien an Playliste anfügen";
inline constexpr std::string_view kFehlerHinzufuegen = "Fehler beim Hinzufügen zur Playliste!";

// Delete.
inline constexpr std::string_view kTraceThreadLoeschen = "Thread 01:3 stoppen";
inline constexpr std::string_view kTraceThreadLoeschenMehrfach = "Thread 01:2 stoppen";
// deleteFile asks this after stopping the info thread; answering no leaves the file and the index
// untouched.
inline constexpr std::string_view kFrageLoeschen = "Wollen Sie diese Datei wirklich löschen?";
inline constexpr std::string_view kFrageLoeschenMarkiert =
    "Wollen Sie alle markierten Dateien wirklich löschen?";
// The trace line is this prefix followed directly by the path, so the trailing space is what
// separates them.
inline constexpr std::string_view kTraceLoeschen = "Datei löschen: ";
inline constexpr std::string_view kTraceLoeschenMehrfach = "Datei löschen (mehrfach): ";
// Put before the path both in the single-delete warning and in the status dialog's line for a
// failed delete.
inline constexpr std::string_view kFehlerLoeschen = "Fehler beim löschen von:";
// First of three status lines; deleteMarked adds two blank lines after it.
inline constexpr std::string_view kStatusLoeschen = "Dateien löschen";
// Added after an empty line when the status dialog is closed during deleteMarked.
inline constexpr std::string_view kLoeschenAbgebrochen = "*** Löschvorgang abgebrochen";

// Fast copy.
inline constexpr std::string_view kSchnellkopieInaktiv =
    "Schnellkopierfunktion ist nicht aktiv, bitte sehen Sie in der Konfiguration nach!";
// Heading put before kMsgBreak and one of the two texts below in fast copy's information.
inline constexpr std::string_view kSchnellkopie = "Schnellkopierfunktion:";
inline constexpr std::string_view kSchnellkopieErstSuchen =
    "Sie müssen zuerst über die Suchfunktion Mediendateien suchen bevor Sie diese kopieren "
    "können!";
inline constexpr std::string_view kZielFehlt = "Das angegebene Zielverzeichnis existiert nicht!";
// dbFormat puts the full target path, folder plus file name, in place of %s.
inline constexpr std::string_view kFehlerKopieren = "Fehler beim kopieren der Datei nach %s";

// Clipboard.
inline constexpr std::string_view kTraceThreadZwischenablage = "Thread 01:1 stoppen";
inline constexpr std::string_view kTraceZwischenablage = "Datei(en) in Zwischenablage";
inline constexpr std::string_view kZwischenablageTitel = "Datei(en) in die Zwischenablage kopieren";
inline constexpr std::string_view kZwischenablageAktuelle = "nur die aktuelle Datei";
inline constexpr std::string_view kZwischenablageMarkierte = "alle markierten Dateien";
inline constexpr std::string_view kZwischenablageGezeigte = "alle gezeigten Dateien";
inline constexpr std::string_view kTraceZwischenablageEine = "Datei in die Zwischenablage";
inline constexpr std::string_view kTraceZwischenablageMarkierte =
    "markierte Dateien in die Zwischenablage";
inline constexpr std::string_view kTraceZwischenablageGezeigte =
    "gezeigte Dateien in die Zwischenablage";
// %s takes the current row's local path when that file does not exist.
inline constexpr std::string_view kDateiFehlt = "Datei \"%s\" existiert nicht!";

// Open with another program.
inline constexpr std::string_view kTraceThreadOeffnenMit = "Thread 01:13 stoppen";
inline constexpr std::string_view kTraceOeffnenMit = "Datei \"öffnen mit\" ";

// Cover, information box, help.
inline constexpr std::string_view kKeinCover = "Im Verzeichnis %s liegt kein Cover!";
inline constexpr std::string_view kTraceInfobox = "DateiInfobox zeigen: ";
// help() joins this to the program's start folder and checks that the file exists before opening
// it.
inline constexpr std::string_view kHandbuch = "Plattenkiste_Handbuch.pdf";
inline constexpr std::string_view kHilfeFehlt =
    "Die Hilfedatei wurde auf Ihrem lokalen Rechner nicht gefunden, bitte gehen Sie auf die "
    "Webseite, dort finden Sie eine Kopie der Dokumentation!";
// Shown before kMsgBreak and the launcher's own error text.
inline constexpr std::string_view kFehlerHilfe = "Fehler beim Starten der Hilfe!";

// Tray.
inline constexpr std::string_view kBeschaeftigt =
    "Das Programm ist grad beschäftigt und kann daher nicht geschlossen werden.";
inline constexpr std::string_view kMenuesSchliessen = "Bitte schließen Sie alle Menüs!";

// Column width button: the information text of an empty first row.
inline constexpr std::string_view kSpaltenPfeil = "<-";

}  // namespace pk::cmdmsg
