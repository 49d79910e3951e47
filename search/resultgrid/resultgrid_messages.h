/*
 * German message texts and trace prefixes of the result grid, each a constexpr string_view shown
 * through the dialogs or joined into trace lines. The two "Interner Fehler" prefixes name the
 * reading or writing routine, and the row checks of TResultGrid join them in front of a reason
 * text. Texts containing %d are templates with a placeholder for a count.
 */
#pragma once
// German texts of the result grid.
#include <string_view>

namespace pk::rgmsg {

// Joined in front of kAusserhalb, kRefLeer or kRefUngueltig to form one warning; the trailing
// blank separates the two parts.
inline constexpr std::string_view kLesen = "Interner Fehler: lesedaten() ";
inline constexpr std::string_view kSchreiben = "Interner Fehler: scheibedaten_row() ";
inline constexpr std::string_view kAusserhalb = "maingridrow außerhalb Bereich!";
inline constexpr std::string_view kRefLeer = "ref feld von maingridrow leer!";
inline constexpr std::string_view kRefUngueltig = "ref feld von maingridrow ungültig!";
// Shown alone when lesedaten gets a mode outside the lesedatenmodus values.
inline constexpr std::string_view kSpaltennummer =
    "Interner Fehler: lesedaten() ungültige Spaltennummer übergeben";
inline constexpr std::string_view kLadefehler =
    "Interner Fehler: lesedaten() Fehler beim laden der Daten";
inline constexpr std::string_view kUpdatefehler =
    "Interner Fehler: scheibedaten_row() Fehler bei db_updaterow";

// Shown by the mark commands and the playing-time command when the current row is blank.
inline constexpr std::string_view kErstSuchen =
    "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!";
inline constexpr std::string_view kUmkodierung = "Fehler bei umkodierung des Links!";
inline constexpr std::string_view kTraceHerunterladen = "Datei herunterladen: ";

// Refuses sorting and the playing-time sum while the information thread has not yet read every
// row.
inline constexpr std::string_view kNichtEingelesen =
    "Es wurden noch nicht alle Dateien eingelesen, bitte versuchen Sie es später noch einmal!";
inline constexpr std::string_view kZusatzinfosAus =
    "Das einlesen der Zusatzinformationen wurde in der Konfiguration deaktiviert!";
// First part of the playing-time message; kVerarbeitet closes it after two kMsgBreak, filled
// through dbFormat with the grid's row count.
inline constexpr std::string_view kSpieldauer = "Die Spieldauer beträgt";
inline constexpr std::string_view kVerarbeitet = "(%d Titel verarbeitet)";
// Unit words that spieldauerformat puts after each number.
inline constexpr std::string_view kStunden = "Stunden";
inline constexpr std::string_view kMinuten = "Minuten";
inline constexpr std::string_view kSekunden = "Sekunden";

// Information box.
inline constexpr std::string_view kBoxTitel = "Zusatzinformationen";
inline constexpr std::string_view kBoxTitelFuer = "Zusatzinformationen für";
inline constexpr std::string_view kTraceBox = "Zusatzinformationsbox laden für: ";
inline constexpr size_t kLabelBreite = 15;

}  // namespace pk::rgmsg

namespace pk::rgmsg {

// Edit loop.
inline constexpr std::string_view kTraceThreadStop = "Thread 01:1 stoppen";
inline constexpr std::string_view kTraceMedieninfo = "Medieninformationen";
inline constexpr std::string_view kTraceDateiInfo = "DateiInfo: ";
inline constexpr std::string_view kNichtAuffindbar = "Datei nicht auffindbar!";
inline constexpr std::string_view kSchreibfehler =
    "Daten konnten im Index nicht geändert werden! (schreiben)";
inline constexpr std::string_view kLesefehler =
    "Daten konnten im Index nicht geändert werden! (lesen)";
inline constexpr std::string_view kMarkiertFrage =
    "Sie haben %d Dateien markiert, wollen Sie die Bewertung/Gruppe für diese Dateien "
    "übernehmen?";
inline constexpr std::string_view kZusammenfuehren1 =
    "Wollen Sie die neuen Gruppen/Wertung mit den ggf. bereits zugeordneten zusammenführen?";
inline constexpr std::string_view kZusammenfuehren2 =
    "(Gruppen hizunfügen, Wertung nur ggf. erhöhen)";
inline constexpr std::string_view kZusammenfuehren3 =
    "Bei Auswahl \"Nein\" werden ggf. zugeordnete Gruppen gelöscht und die Wertung "
    "überschrieben!";

}  // namespace pk::rgmsg
