/*
 * Holds the German user texts and trace words of the search as string_view constants. Some are
 * printf-style templates whose %d or %s is filled in by the caller. Several are glued directly to
 * numbers or other text, so their leading and trailing spaces matter.
 */
#pragma once
// German texts and fixed words of the search.
#include <string_view>

namespace pk::suchmsg {

// %d is filled with the hit limit when the walk stops at it.
inline constexpr std::string_view kTrefferlimit =
    "Die Suche ergab über %d Treffer, bitte schränken Sie die Suchbedingung ein!";
// Together with the next constant, the two halves of one question.
inline constexpr std::string_view kKeinIndexFrage1 = "Es ist zur Zeit kein Index geladen,";
inline constexpr std::string_view kKeinIndexFrage2 =
    "möchten Sie jetzt Ihre Datenträger nach Mediendateien durchsuchen lassen?";
inline constexpr std::string_view kFrageTitel = "Suche";
inline constexpr std::string_view kFrageGenre = "Bitte geben Sie das gesuchte Genre ein:";
// Asked when the filter field is the year; the genre prompt is used otherwise.
inline constexpr std::string_view kFrageJahr = "Bitte 4-stelliges Jahr eingeben: (198* möglich)";
// The leading space matters because this is appended right after the hit count, giving "12 Dat.".
inline constexpr std::string_view kDateien = " Dat.";
inline constexpr std::string_view kTraceThreadStop = "Thread 01:8 stoppen";

// Filter labels of the source "w" and the placeholder of a typed value.
inline constexpr std::string_view kWertungMind = "Wertung mind.:";
inline constexpr std::string_view kWertungGenau = "Wertung genau:";
inline constexpr std::string_view kGruppe = "Gruppe:";
inline constexpr std::string_view kGenre = "Genre:";
inline constexpr std::string_view kJahr = "Jahr:";
// A filter value equal to this makes the search ask for a genre or year before it runs.
inline constexpr std::string_view kEingabe = "<Eingabe>";

// Album search.
inline constexpr std::string_view kKeinIndexGeladen = "Kein Index geladen!";
inline constexpr std::string_view kTraceAlbensuche = "Albenexplorer.Albensuche \"";
inline constexpr std::string_view kTraceAlbenSortieren = "Einträge in Albenexplorer sortieren\n\r";
inline constexpr std::string_view kAlbenPrefix = "=> ";
inline constexpr std::string_view kAlben = " Alben ";
inline constexpr std::string_view kKeineAlben = "=> 0 Alben";
// %s takes the folder.
inline constexpr std::string_view kKeinCoverImOrdner = "Im Ordner %s liegt kein Cover!";
inline constexpr std::string_view kStoebernAlleLaden =
    "Sie haben noch keine Alben zum Durchblättern in der Liste, wollen Sie alle laden?";
inline constexpr std::string_view kKeineAlbenZumStoebern =
    "Keine Alben in der Liste, bitte führen Sie die Suche manuell aus!";
inline constexpr std::string_view kTraceStoebern = "ALB Flow gestartet";
inline constexpr std::string_view kTraceExplorerClose = "Formclose Albenexplorer";

}  // namespace pk::suchmsg
