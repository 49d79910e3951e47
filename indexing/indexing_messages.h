/*
 * Collects the indexing texts users see as inline constexpr string_views, grouped by area: the
 * media record, the directory scan, index build and update, the status window, creation settings
 * and index management. Because they are inline, each one has a single definition in every
 * translation unit that includes this header. Code that joins them to other text wraps them in
 * std::string first, while dialogs take some of them directly. Placeholders take their arguments
 * in the order they appear, and leading or trailing blanks are part of the layout of the assembled
 * text.
 */
#pragma once
// Every text of the indexing subsystem that users see: messages, captions, log lines, labels.
// Patterns with %s / %d are filled with dbFormat().
#include <string_view>

namespace pk::imsg {

// Media index record
inline constexpr std::string_view kArtistTitleJoin = " - ";

// Directory scan
inline constexpr std::string_view kScanCaption = "Lese Verzeichnisse";
// The scan caption with a note that the scan has finished.
inline constexpr std::string_view kScanCaptionDone = "Lese Verzeichnisse (abgeschlossen)";
inline constexpr std::string_view kScanStarting = "Verzeichnisscanner wird gestartet...";
inline constexpr std::string_view kScanListing =
    "Dateien und Unterverzeichnisse werden ermittelt...";
// The two labels of the scan window's button: cancel while the scan runs, close after it ends.
inline constexpr std::string_view kScanButtonCancel = "abbrechen";
inline constexpr std::string_view kScanButtonClose = "schließen";
// Dash placeholders shown where a label has nothing left to show.
inline constexpr std::string_view kScanLabelDone = "--";
inline constexpr std::string_view kScanRemoveEmpty = "entferne leeres Verzeichnis";
inline constexpr std::string_view kScanRemoveDone = "- -";
// Shown when the start folder given to the scan does not exist.
inline constexpr std::string_view kStartFolderMissing =
    "Übergebenes Startverzeichnis muss existieren!";
inline constexpr std::string_view kScanDoneInfo1 = "Verzeichnisse und Dateien wurden erfasst.";
inline constexpr std::string_view kScanDoneInfo2 =
    "Aufgrund von Berechtigungsbeschränkungen nicht eingelesene Verzeichnisse werden angezeigt!";
inline constexpr std::string_view kLogException = "Exception";
// One %s: the entry that is not recorded.
inline constexpr std::string_view kLogNotListable = "Hinweis \"%s\" wird nicht erfasst.";
// Two %s, in order: the entry name, then the folder it lies in. Swapped arguments produce a
// misleading line.
inline constexpr std::string_view kLogExcluded =
    "Hinweis: \"%s\" in \"%s\" wird nicht erfasst (ausgeschlossen wegen Namen)";
// The %d is a status number, followed by two %s. The blank before the closing parenthesis is part
// of the text.
inline constexpr std::string_view kLogEntryError =
    "Fehler beim Einlesen (Status %d ) von \"%s\" bei \"%s\"";
inline constexpr std::string_view kLogRemoveFailed = "Fehler beim Entfernen von Verzeichnis \"%s\"";
// One %s without quotes, unlike the quoted path in kLogRemoveFailed.
inline constexpr std::string_view kFolderReadFailed = "Verzeichnis %s konnte nicht gelesen werden!";
// Trace lines for the reading, copying and closing steps of the scan.
inline constexpr std::string_view kTraceScanRead = "Dateien u. Unterverzeichnisse einlesen";
inline constexpr std::string_view kTraceScanCopy = "Dateien u. Unterverzeichnisse kopieren [1]";
inline constexpr std::string_view kTraceScanDone =
    "Dateien u. Unterverzeichnisse einlesen abschließen";

// Index build and update
inline constexpr std::string_view kTraceIndexInit = "Index Init";
// Trace lines marking the start of phase1 (checking existing rows) and of phase2 (reading new
// files).
inline constexpr std::string_view kTracePhase1 = "index: index prüfen start";
inline constexpr std::string_view kTracePhase2 = "index: neue dateien einlesen start";
inline constexpr std::string_view kTraceRelease = "IndexSpeicherfreigabe";
// Caption shown by indexerstellung before prepare runs; the phase captions replace it later.
inline constexpr std::string_view kCaptionWait = "Bitte warten";
inline constexpr std::string_view kCaptionPhase1 = "prüfe/aktualisiere Dateien - Bitte warten";
inline constexpr std::string_view kCaptionPhase2 = "lese neue Dateien - Bitte warten";
inline constexpr std::string_view kCaptionDone = "Einlesen abgeschlossen";
inline constexpr std::string_view kCaptionCancelled = "Einlesen abgebrochen";
// Same text as kTraceIndexInit. This one goes to the status action line, the other to the trace.
inline constexpr std::string_view kActionInit = "Index Init";
inline constexpr std::string_view kActionPhase1 = "Einträge aktualisieren";
inline constexpr std::string_view kActionPhase2 = "Einlesen";
inline constexpr std::string_view kActionDone = "fertig";
inline constexpr std::string_view kActionCancelled = "abgebrochen";
// Used when putinplace fails. The build code appends a blank, the file, ": " and the reason, so
// the text has no trailing punctuation.
inline constexpr std::string_view kDeleteDbFailed = "Fehler beim Löschen der Datenbank";
// Used by prepare both when the temp copy cannot be claimed and when it cannot be created or
// copied, followed by a blank and the index file.
inline constexpr std::string_view kCreateDbFailed = "Datenbank konnte nicht konvertiert werden";
// Thrown when the table cannot open the working copy. It suggests running without quick update,
// which starts from a fresh file instead of a copy.
inline constexpr std::string_view kDbInitFailedBuild =
    "Fehler bei db init, möglicherweise ist der Index beschädigt. Versuchen Sie es erneute ohne "
    "Schnellaktualisierung";
// The text of the cancel abort, which is not logged. abort also shows it in its closing dialog
// after every abort, errors included.
inline constexpr std::string_view kCancelled = "Index erstellen/aktualisieren abgebrochen";
// Warnings raised for a single row; the run goes on after each of them.
inline constexpr std::string_view kUpdateRowFailed =
    "Interner Fehler: db_updaterow() fehlgeschlagen";
inline constexpr std::string_view kDelRowFailed = "Interner Fehler: db_delrow() fehlgeschlagen";
inline constexpr std::string_view kAddRowFailed = "Interner Fehler: db_addrow() fehlgeschlagen";
// Parts of the closing summary, joined by buildsummary with kMsgBreak. The labels end in ':' and
// get a blank before each count.
inline constexpr std::string_view kSummaryHead = "Index wurde erstellt/aktualisiert";
inline constexpr std::string_view kSummaryRemoved = "entfernte Dateien:";
inline constexpr std::string_view kSummaryUpdated = "aktualisierte Dateien:";
inline constexpr std::string_view kSummaryAdded = "hinzugefügte Dateien:";
inline constexpr std::string_view kSummaryDuration = "Dauer:";
// The leading blank separates the unit from the eight-character number before it.
inline constexpr std::string_view kSummaryMinutes = " Min.";
// Closes the parenthesis that buildsummary opens before the rate.
inline constexpr std::string_view kSummaryRate = "/ Min.)";
// Shown after the summary only when the status frame is still visible after closing.
inline constexpr std::string_view kReadTheLog =
    "Bitte Lesen Sie die aufgetretenen Meldungen und schließen Sie dann das Fenster!";
// Ends in ": " because einlesen appends the reader's error text directly.
inline constexpr std::string_view kReadException = "Exception beim Einlesen: ";
// Ends in a blank so that the text appended next stays separate.
inline constexpr std::string_view kTagLoadFailed = "Fehler beim Laden des Tag ";

// Status window
inline constexpr std::string_view kStatusNone = "--";
inline constexpr std::string_view kStatusCancelButton = "Abbrechen";
inline constexpr std::string_view kStatusCloseButton = "Schließen";
// Both labels are eleven characters long, padded with blanks, so switching between them keeps the
// same width.
inline constexpr std::string_view kStatusPause = "Pause      ";
inline constexpr std::string_view kStatusResume = "Weiter     ";
// A placeholder in the form of a remaining-time display, shown when no estimate exists.
inline constexpr std::string_view kStatusRemainingNone = "--.--.--";
inline constexpr std::string_view kStatusDays = " Tag(e)";
inline constexpr std::string_view kStatusLinear = " (lin.)";
inline constexpr std::string_view kStatusTotalUnknown = "-";

// Index creation settings
inline constexpr std::string_view kKonfigSection = "INDEXKONFIG";
inline constexpr std::string_view kChooseFolder = "Bitte Verzeichnis wählen";
inline constexpr std::string_view kTraceCreateMenu = "Index Erstellen-Menü geöffnet";
inline constexpr std::string_view kDefaultIndexName = "meine Mediendateien";
inline constexpr std::string_view kOverwriteOld = "Wollen Sie den alten Index überschreiben?";
inline constexpr std::string_view kPathAlreadyAdded = "Diesen Pfad wurde schon hinzugefügt!";
inline constexpr std::string_view kNameMissing = "Sie müssen einen Indexnamen angeben!";
inline constexpr std::string_view kNoFolders = "Es wurden keine Verzeichnisliste gewählt!";
inline constexpr std::string_view kFullRebuildInfo =
    "Mit dieser Einstellung werden alle Dateien neu gelesen, d.h. der Index wird vollständig neu "
    "aufgebaut!";
// One %s: the index name.
inline constexpr std::string_view kReuseFolders =
    "Wollen Sie den Index \"%s\" mit den selben Pfaden wie beim Erstellen/letzten "
    "Aktualisiervorgang aktualisieren?";
inline constexpr std::string_view kReuseFolders2 =
    "Unterverzeichnisse und Dateien werden dabei selbstverständlich neu eingelesen!";
inline constexpr std::string_view kReuseFolders3 = "Verzeichnisse:";
inline constexpr std::string_view kNoIndexChosen = "Sie haben keinen Index gewählt!";
// Two %s, in order: the index name, then the key whose value contains control characters.
inline constexpr std::string_view kKonfigControlCharacter =
    "Die Konfiguration des Index \"%s\" ist ungültig: der Wert von \"%s\" enthält "
    "Steuerzeichen. Die gespeicherten Verzeichnisse werden nicht verwendet.";
// One %s: the folder whose name contains control characters.
inline constexpr std::string_view kFolderControlCharacter =
    "Das Verzeichnis \"%s\" enthält Steuerzeichen im Namen und kann nicht in der "
    "Konfiguration des Index gespeichert werden.";
inline constexpr std::string_view kKonfigDeleteFailed =
    "Fehler beim entfernen der alten Konfiguration für diesen Index!";
inline constexpr std::string_view kDeleteAsk1 =
    "Nicht im Index gespeicherte Informationen gehen dabei verloren,";
inline constexpr std::string_view kDeleteAsk2 =
    "Sie sollten vorher ein Backup über die Indexverwaltung erstellen!";
// One %s: the index to be deleted.
inline constexpr std::string_view kDeleteAsk3 = "Wollen Sie den Index \"%s\" wirklich löschen?";
inline constexpr std::string_view kDeleteFileFailed = "Fehler beim Löschen der Datei";
// Prefix and suffix placed around a file count; the prefix ends in a blank.
inline constexpr std::string_view kCountLabelPrefix = "=> ";
inline constexpr std::string_view kCountLabelSuffix = "Datei(n)";
inline constexpr std::string_view kWithSubfolders = "[mit Unterverzeichnissen]";
inline constexpr std::string_view kAudioOnly = "[nur Audio]";
inline constexpr std::string_view kVideoOnly = "[mit Video]";

// Index management
inline constexpr std::string_view kNetFolderEmpty =
    "Achtung: Sie haben die lokale Indexverwaltung deaktivert aber keinen Indexpfad angegeben. "
    "Bitte prüfen Sie die Konfiguration!";
inline constexpr std::string_view kNetFolderInvalid =
    "Achtung: Sie haben die lokale Indexverwaltung deaktivert aber einen ungültigen Indexpfad "
    "angegeben. Bitte prüfen Sie die Konfiguration!";
// Shorter than kDbInitFailedBuild and without the quick-update hint.
inline constexpr std::string_view kDbInitFailed = "Fehler bei db init";
inline constexpr std::string_view kTraceManagerOpened = "Index Verwaltung geöffnet";
inline constexpr std::string_view kTraceCreate = "Index erstellen";
inline constexpr std::string_view kTraceUpdate = "Index aktualisieren";
inline constexpr std::string_view kTraceDelete = "Index löschen";
inline constexpr std::string_view kTraceBackup = "Index Backup";
inline constexpr std::string_view kAdjustCaption = "Index Laufzeitanpassung";
inline constexpr std::string_view kAdjustCaptionFor = "für";
// loadanpassung uses this as the index name when it is given an empty one. saveanpassung refuses
// to write under it, so the placeholder never becomes a config file name.
inline constexpr std::string_view kNoName = "<keiner>";
inline constexpr std::string_view kCopyFailed = "Fehler beim Kopieren";
inline constexpr std::string_view kAdjustSaved1 =
    "Einstellungen für die Laufzeitanpassung des Index wurden gespeichert,";
inline constexpr std::string_view kAdjustSaved2 = "Wollen Sie das Menü jetzt schließen?";
inline constexpr std::string_view kAdjustNotSaved =
    "Die Einstellungen für Die Laufzeitanpassung des Index konnten nicht gesichert werden!";
inline constexpr std::string_view kAdjustIndexName = "Indexname:";
// Shown by adjustWeb when the web root or the address is blank after trimming. The path is then
// not adjusted and false is returned.
inline constexpr std::string_view kWebFillAll =
    "Bitte füllen Sie alle Einstellung für den Webindex in der Indexverwaltung aus!";
inline constexpr std::string_view kWebRootMissing =
    "Es muss ein Root-Laufwerk für den Webserver angegeben werden!";
inline constexpr std::string_view kWebAddressMissing =
    "Es muss eine Internetadresse für den Webserver angegeben werden!";
inline constexpr std::string_view kWebAddressScheme =
    "Die Internetadresse für den Webserver muss mit http:// oder ftp:// beginnen!";
inline constexpr std::string_view kWebAddressCredentials =
    "Bitte keine Zugangsdaten in der Internetadresse eingeben, falls erforderlich die "
    "Zugangsdaten unten angeben!";
// The INI section of the four adjustment keys that indexanpassung reads and writes.
inline constexpr std::string_view kAdjustSection = "INDEXANPASSUNG";
// Exactly four labels, so any index into this array must stay below 4.
inline constexpr std::string_view kAnpNames[4] = {
    "keine Laufzeitanpassung des Index", "Index auf Laufwerk oder Netzwerkpfad anpassen",
    "Index autom. auf aktuelles Laufwerk anpassen (Portabler Modus)",
    "Index für den Zugriff über Internet verwenden (WebIndex)"};

}  // namespace pk::imsg
