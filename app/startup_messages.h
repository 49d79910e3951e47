/*
 * German user-facing texts and trace lines for start-up, the close sequence and the exception
 * report, kept as string_view constants that callers join into std::string messages.
 */
#pragma once
// German texts of the start-up, the close sequence and the exception report.
#include <string_view>

namespace pk::msg {

inline constexpr std::string_view kOldProductWord = "Klangor";
// This goes between the product word and the version in the window caption, giving "<product> Ver.
// <version>". The surrounding spaces come from this text.
inline constexpr std::string_view kCaptionVersion = " Ver. ";

// Warned when the onecore switch was given but the processor binding failed; the start continues.
inline constexpr std::string_view kAffinityFailed = "Fehler beim Ausführen der Prozessorzuordnung";
// Texts for a start or data path that could not be found, with labels for showing both paths and a
// closing request to contact support.
inline constexpr std::string_view kNoDataPath =
    "Interner Fehler: Es konnte kein Datenpfad gefunden/erzeugt werden!";
inline constexpr std::string_view kStartPathLabel = "Startpfad:";
inline constexpr std::string_view kDataPathLabel = "Datenpfad:";
inline constexpr std::string_view kContactSupport =
    "Sollte dieses Problem permanent auftreten, wenden Sie sich bitte an den technischen Support!";
inline constexpr std::string_view kDataFoldersFailed =
    "Fehler: Verzeichnisstuktur konnte nicht angelegt werden";
// Ends with a comma because start-up joins it with a line break and kProgramEnds into one warning.
inline constexpr std::string_view kKonfigUnreadable =
    "Die Konfigurationsdatei konnte nicht gelesen/geschreiben werden,";
inline constexpr std::string_view kProgramEnds = "Programm wird beendet!";

// Logo texts shown while the index is being read and while the start is finishing.
inline constexpr std::string_view kLogoReadingIndex = "Einlesen der Indexdatei(en)";
inline constexpr std::string_view kLogoFinishing = "Start wird abgeschlossen";
inline constexpr std::string_view kTraceHeaderStart = " RP: ";
inline constexpr std::string_view kTraceHeaderData = " WP: ";

// Texts for when old index files could not be copied and for when no index is loaded, with the
// question whether to scan drives for media files now.
inline constexpr std::string_view kTakeOverFailed =
    "Leider konnten Ihre alten Indexdateien nicht kopiert werden, bitte kopieren Sie diese "
    "manuell oder lesen Sie Ihre Mediendateien neu ein!";
inline constexpr std::string_view kNoIndexLoaded = "Es ist zur Zeit kein Index geladen.";
inline constexpr std::string_view kScanNow =
    "Möchten Sie jetzt Ihre Datenträger nach Mediendateien durchsuchen lassen?";

// Each close step traces one of these lines before it runs, so the trace's last line names the
// step that was under way.
inline constexpr std::string_view kCloseTimers = "Programmende: Timer stoppen";
inline constexpr std::string_view kCloseLoopThread = "Programmende: Thread 02 (LoopThread) stoppen";
inline constexpr std::string_view kCloseInfoThread =
    "Programmende: Thread 01 (Zusatzinformationsthread) stoppen";
inline constexpr std::string_view kCloseDb = "Programmende: Shutdown (DB)";
inline constexpr std::string_view kCloseKonfig = "Programmende: Shutdown (Konfig)";
inline constexpr std::string_view kCloseTray = "Programmende: Shutdown (Tray)";
inline constexpr std::string_view kCloseDebug = "Programmende: Shutdown (Debug)";
inline constexpr std::string_view kPlayersEnding = "Die Player werden beendet!";

// Prefixes for the exception trace line, the problem dialog, the report fields and the report
// subject. The active-control label starts with a space so that it can follow the active form on
// the same line.
inline constexpr std::string_view kAppExceptionTrace = "Appexception: ";
inline constexpr std::string_view kProblemOccurred = "Es ist folgendes Problem aufgetreten: ";
inline constexpr std::string_view kSendProblem =
    "Wollen Sie das Problem zur allgemeinen Programmverbesserung an die Entwicklung schicken?";
inline constexpr std::string_view kReportException = "Exception: ";
inline constexpr std::string_view kReportActiveForm = "Active Form: ";
inline constexpr std::string_view kReportActiveControl = " Aktive Control: ";
inline constexpr std::string_view kExceptionSubject = "ExceptionReport";

// Parts of the report mail: a placeholder for the user's message, a separator rule, and labels
// that each end in ": " so their value can follow directly.
inline constexpr std::string_view kMailPlaceholder = "<Ihre Nachricht>";
inline constexpr std::string_view kMailRule = "------------------------------------------";
inline constexpr std::string_view kMailOs = "Betriebssystem: ";
inline constexpr std::string_view kMailVersion = "Programmversion: ";
inline constexpr std::string_view kMailUser = "User: ";
inline constexpr std::string_view kMailReport = "Report:";

}  // namespace pk::msg
