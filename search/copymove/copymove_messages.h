/*
 * German texts of the copy and move window: its title, the selection lines, the two questions, the
 * warning for a missing target, the captions of its controls, the trace lines and the status
 * dialog lines. The copy unit picks the question by the move flag and writes the status head, then
 * file and error lines, then the cancel or end line.
 */
#pragma once
// German texts of the copy window ("Dateie(en) kopieren / verschieben ").
#include <string_view>

namespace pk::copymsg {

inline constexpr std::string_view kTitel = "Dateie(en) kopieren / verschieben ";
// Shown for the current-row choice and the text the window starts with.
inline constexpr std::string_view kEineDatei = "Eine Datei ausgewählt.";
// %d is filled with the marked or the shown row count, as text.
inline constexpr std::string_view kMehrere = "Es sind %d Dateie(n) ausgewählt.";
inline constexpr std::string_view kVerschiebenFrage = "Wollen Sie die Datei(en) verschieben?";
inline constexpr std::string_view kKopierenFrage = "Wollen Sie die Datei(en) kopieren?";
inline constexpr std::string_view kKeinZiel = "Bitte zuerst ein Zielverzeichnis angeben!";
inline constexpr std::string_view kVerzeichnisWaehlen = "Bitte Verzeichnis wählen";

// Controls of the window.
inline constexpr std::string_view kAuswahl = "Auswahl";
inline constexpr std::string_view kNurAktuelle = "nur aktuelle Datei";
inline constexpr std::string_view kAlleMarkierten = "alle markierten Dateien";
inline constexpr std::string_view kAlleAngezeigten = "alle angezeigen Dateien";
inline constexpr std::string_view kZielverzeichnis = "Zielverzeichnis:";
inline constexpr std::string_view kVerzeichnisKnopf = "Verzeichnis wählen";
inline constexpr std::string_view kVerzeichnisHinweis =
    "Hinzufügen eines Verzeichnisses zum durchsuchen";
inline constexpr std::string_view kVerschieben = "Verschieben";
inline constexpr std::string_view kKopieren = "Kopieren";
inline constexpr std::string_view kIndexAnpassen = "Index anpassen";
inline constexpr std::string_view kStarten = "Starten";

// Trace.
inline constexpr std::string_view kTraceThread = "Thread 01:5 stoppen";
inline constexpr std::string_view kTraceAufruf = "Dateien kopieren/verschieben Menüaufruf: ";

// Status dialog lines; the messages carry no blank after the colon.
inline constexpr std::string_view kKopf = "Dateien Kopieren/Verschieben";
// The source path is appended right after the colon.
inline constexpr std::string_view kSchonImZiel = "Datei befindet sich schon im Zielordner:";
inline constexpr std::string_view kKopierfehler = "Fehler beim Kopieren der Datei:";
inline constexpr std::string_view kLoeschfehler = "Fehler beim Löschen der Datei:";
// Written after an empty line when the status dialog was closed during a run or a copy was
// stopped.
inline constexpr std::string_view kAbgebrochen = "*** Vorgang abgebrochen";
// Written only when the run ends without a cancel.
inline constexpr std::string_view kBeendet = "*** Kopiervorgang beendet";

}  // namespace pk::copymsg
