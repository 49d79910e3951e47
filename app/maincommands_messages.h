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
inline constexpr std::string_view kFrageLoeschen = "Wollen Sie diese Datei wirklich löschen?";
inline constexpr std::string_view kFrageLoeschenMarkiert =
    "Wollen Sie alle markierten Dateien wirklich löschen?";
inline constexpr std::string_view kTraceLoeschen = "Datei löschen: ";
inline constexpr std::string_view kTraceLoeschenMehrfach = "Datei löschen (mehrfach): ";
inline constexpr std::string_view kFehlerLoeschen = "Fehler beim löschen von:";
inline constexpr std::string_view kStatusLoeschen = "Dateien löschen";
inline constexpr std::string_view kLoeschenAbgebrochen = "*** Löschvorgang abgebrochen";

// Fast copy.
inline constexpr std::string_view kSchnellkopieInaktiv =
    "Schnellkopierfunktion ist nicht aktiv, bitte sehen Sie in der Konfiguration nach!";
inline constexpr std::string_view kSchnellkopie = "Schnellkopierfunktion:";
inline constexpr std::string_view kSchnellkopieErstSuchen =
    "Sie müssen zuerst über die Suchfunktion Mediendateien suchen bevor Sie diese kopieren "
    "können!";
inline constexpr std::string_view kZielFehlt = "Das angegebene Zielverzeichnis existiert nicht!";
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
inline constexpr std::string_view kDateiFehlt = "Datei \"%s\" existiert nicht!";

// Open with another program.
inline constexpr std::string_view kTraceThreadOeffnenMit = "Thread 01:13 stoppen";
inline constexpr std::string_view kTraceOeffnenMit = "Datei \"öffnen mit\" ";

// Cover, information box, help.
inline constexpr std::string_view kKeinCover = "Im Verzeichnis %s liegt kein Cover!";
inline constexpr std::string_view kTraceInfobox = "DateiInfobox zeigen: ";
inline constexpr std::string_view kHandbuch = "Plattenkiste_Handbuch.pdf";
inline constexpr std::string_view kHilfeFehlt =
    "Die Hilfedatei wurde auf Ihrem lokalen Rechner nicht gefunden, bitte gehen Sie auf die "
    "Webseite, dort finden Sie eine Kopie der Dokumentation!";
inline constexpr std::string_view kFehlerHilfe = "Fehler beim Starten der Hilfe!";

// Tray.
inline constexpr std::string_view kBeschaeftigt =
    "Das Programm ist grad beschäftigt und kann daher nicht geschlossen werden.";
inline constexpr std::string_view kMenuesSchliessen = "Bitte schließen Sie alle Menüs!";

// Column width button: the information text of an empty first row.
inline constexpr std::string_view kSpaltenPfeil = "<-";

// Context menu of the result grid, in order; the second column begins with kMenueVerzeichnis.
inline constexpr std::string_view kMenueAbspielen = "Abspielen (=Doppelklick)";
inline constexpr std::string_view kMenueHinzufuegen =
    "Zu Playlist hinzufügen (='#'-Taste  P1:\"<\", P2:\">\")";
inline constexpr std::string_view kMenueVorhoeren = "Datei vorhören (='-' Taste)";
inline constexpr std::string_view kMenueTageditor = "Datei Info / TAG-Editor";
inline constexpr std::string_view kMenueInfobox = "Datei InfoBox einblenden";
inline constexpr std::string_view kMenueMarkieren =
    "Datei markieren (='+' Taste bzw. Strg/Shift+Klick)";
inline constexpr std::string_view kMenueAlleMarkieren = "Alle markieren";
inline constexpr std::string_view kMenueMarkierungenAufheben = "Alle Markierungen aufheben";
inline constexpr std::string_view kMenueMarkierenListe =
    "Mehrere Dateien markieren (Liste aus Text/CSV-Datei)";
inline constexpr std::string_view kMenueMarkierteHinzufuegen =
    "Alle markierten zu Playliste hinzufügen";
inline constexpr std::string_view kMenueGezeigteHinzufuegen =
    "Alle gezeigten zu Playliste hinzufügen";
inline constexpr std::string_view kMenueKopierenVerschieben = "Datei(en) kopieren/verschieben";
inline constexpr std::string_view kMenueSchnellkopie =
    "Schnellkopierfunktion (auf vorkonfiguriertes Ziel)";
inline constexpr std::string_view kMenueLoeschen = "Datei löschen";
inline constexpr std::string_view kMenueMarkierteLoeschen = "Alle markierten Dateien löschen";
inline constexpr std::string_view kMenueCover = "Cover aus Verzeichnis anzeigen";
inline constexpr std::string_view kMenueOeffnenMit = "Datei mit anderem Programm öffnen";
inline constexpr std::string_view kMenueZwischenablage = "Datei(en) in die Zwischenablage kopieren";
inline constexpr std::string_view kMenueVerzeichnis = "Verzeichnis im Explorer öffnen";
inline constexpr std::string_view kMenueDrucken = "Suchergebnis drucken";
inline constexpr std::string_view kMenueExportieren = "Suchergebnis exportieren";
inline constexpr std::string_view kMenueSpieldauer = "Spieldauer ausrechnen";

// Hints of tool buttons 1 to 18 (index 0 = button 1).
inline constexpr std::array<std::string_view, 18> kWerkzeugHinweise = {
    "Datei abspielen (Doppelklick)",
    "Datei zu Playliste des Players hinzufügen (='#'-Taste)",
    "Datei vorhöhren (auf optionaler 2. Soundkarte) (='<'-Taste)",
    "Datei Info / Tageditor",
    "Datei Infobox anzeigen",
    "Datei markieren (='+'-Taste)",
    "Alle markieren",
    "Alle Markierungen aufheben",
    "Alle markierten zu Playliste hinzufügen",
    "Alle gezeigten zu Playliste hinzufügen",
    "Datei kopieren/verschieben",
    "Schnellkopierfunktion (auf vorkonfiguriertes Ziel)",
    "Datei löschen",
    "alle markierten Dateien löschen",
    "Verzeichnis im Explorer öffnen",
    "Suchergebnis drucken",
    "Suchergebnis exportieren",
    "Spieldauer ausrechnen"};
inline constexpr std::string_view kAbspielenFortlaufend = "fortlaufende Wiedergabe der Playliste ";

}  // namespace pk::cmdmsg
