/*
 * Collects the table engine's user-visible texts as constants. There are three kinds: routine
 * prefixes that callers join with a reason, guard-assertion texts, and format texts whose %d and
 * %s places dbFormat fills from a list of strings, one string per place and in order. The row
 * operations, for example, build a warning from a prefix followed by a reason, such as kAddRow
 * then kColCountMismatch.
 */
#pragma once
// The table engine's message texts, in one place.
#include <string_view>

namespace pk::dbmsg {

// Prefixes naming the reporting routine.
inline constexpr std::string_view kSetRowCount = "TDbDynGrid: setrowcount: ";
inline constexpr std::string_view kSetColCount = "TDbDynGrid: setcolcount: ";
inline constexpr std::string_view kAddLoad = "TDbDynGrid: db_addloadfromfile: ";
inline constexpr std::string_view kGetRowFile = "TDbDynGrid: getrowfile: ";
inline constexpr std::string_view kUpdateFile = "TDbDynGrid: updatefile: ";
inline constexpr std::string_view kAddRow = "TDbDynGrid: addrow: ";
inline constexpr std::string_view kUpdateRow = "TDbDynGrid: updaterow: ";
inline constexpr std::string_view kDeleteRow = "TDbDynGrid: deleterow: ";
// Used by db_delrow for its index range check. It ends in a space rather than a colon, and
// kOutOfRange is appended right after it.
inline constexpr std::string_view kDeleteRowRange = "TDbDynGrid: deleterow ";
// db_delrow's prefix when the file update fails. It is passed through rowPrefix, giving for row 3
// "TDbDynGrid: delrow: row (3) ".
inline constexpr std::string_view kDelRow = "TDbDynGrid: delrow: ";
inline constexpr std::string_view kGetRow = "TDbDynGrid: getrow: ";
// Prefix of the warning given when the marker cells of a row could not be reloaded from the file
// in db_getrow.
inline constexpr std::string_view kDbGetRow = "TDbDynGrid: db_getrow: ";
inline constexpr std::string_view kGetRecInf = "TDbDynGrid: getrecinf: ";
// getcell appends "col (n)  " or "row (n)  " to this prefix before the out-of-range reason.
inline constexpr std::string_view kGetCell = "TDbDynGrid: getcell: ";
inline constexpr std::string_view kSource = "Quelle:";
inline constexpr std::string_view kDbInit = "db_init() ";
inline constexpr std::string_view kDoConvert = "TDBdyngridimport DoConvert(): ";

// Guard assertions.
inline constexpr const char* kAssertSetRowCount =
    "TDbDynGridBase.setrowcount_i() fcs_Base not active!";
// Both assertion texts are const char* because assertGuardActive takes a C string. They name the
// routine whose caller must already hold fcs_Base.
inline constexpr const char* kAssertSetColCount =
    "TDbDynGridBase.setcolcount_i() fcs_Base not active!";

// Refusals and failures.
inline constexpr std::string_view kBelowZero = "Wert unterschreitet 0!";
// One %d, the table mode. modeText fills it in and refuseInMode0 joins it to a routine prefix,
// giving for example the addrow prefix followed by "Nicht möglich in Modus 0".
inline constexpr std::string_view kNotInMode = "Nicht möglich in Modus %d";
inline constexpr std::string_view kOutOfRange = "Außerhalb Bereich";
inline constexpr std::string_view kRowDeleted = "Zeile wurde gelöscht";
// Given by add and update when the size of the value list differs from colcount().
inline constexpr std::string_view kColCountMismatch = "Übergebene Spaltenanzahl stimmt nicht!";
// Appended after rowPrefix when dbf_fileupdate returns false. The row's in-memory change is kept,
// except on delete, where the row is put back.
inline constexpr std::string_view kUpdateFailed = "Fehler beim Updaten der Datei!";
inline constexpr std::string_view kReloadFailed = "Nachladen aus Datei nicht möglich!";
inline constexpr std::string_view kReloadRecordFailed =
    "Nachladen von Datensatz %d aus Datei nicht möglich!";
inline constexpr std::string_view kUnsavedRecord =
    "Datenladen von ungespeichertem Datensatz nicht möglich!";
inline constexpr std::string_view kBadRowFile = "dbdaten in %d ungültig! (datei)";
inline constexpr std::string_view kUnknownFile = "Dateiname unbekannt!";
inline constexpr std::string_view kUnbufferedField =
    "Interner dbfehler: insrow daten beinhaltet nicht gepuffertes feld!";
inline constexpr std::string_view kRecNotReadable = "Rec nicht lesbar";
inline constexpr std::string_view kDelFailed = "Fehler in _del!";
inline constexpr std::string_view kInsFailed = "Fehler in _ins!";
// storeValues appends the exception's what() text after this suffix.
inline constexpr std::string_view kExceptionSuffix = "Exception: ";
inline constexpr std::string_view kMergeEmpty =
    "mergefields mit zwei leeren feldern nicht möglich!";
// A row whose record would not fit the record buffer is refused.
inline constexpr std::string_view kRowTooLong =
    "Zeile zu lang für den Datensatzpuffer! (%d Bytes, höchstens %d)";

// Files.
inline constexpr std::string_view kWrongExt = "Aufruffehler: falsche Dateierweiterung!";
inline constexpr std::string_view kWrongSettings = "Aufruffehler: falsche Indexeinstellung!";
// One %s, the file name. The text asks whether to overwrite that file.
inline constexpr std::string_view kOverwrite =
    "db_createfile: %s existiert bereits, überschreiben?!";
inline constexpr std::string_view kTooManyParams = "Zu viele Parameter angegeben!";
// kCreateError, kOpenError and kFileMissing each take the file name as their one %s.
inline constexpr std::string_view kCreateError = "Fehler beim Erstellen von %s";
inline constexpr std::string_view kOpenError = "Fehler beim Öffnen von %s";
inline constexpr std::string_view kFileBusy = "Datei wird von einem anderen Prozess belegt";
inline constexpr std::string_view kCloseError = "TDbDynGrid: Fehler beim Schließen von %s";
inline constexpr std::string_view kFileMissing = "Datei %s existiert nicht!";
inline constexpr std::string_view kAddLoadOpen = "db_addload() ";
inline constexpr std::string_view kGetRowOpen = "db_addload()";
// One %s, the file name. The file was opened for reading only, so later writes of rows cannot
// reach it.
inline constexpr std::string_view kReadOnly =
    "Achtung: ein anderer Prozess blockiert den Schreibzugriff auf %s! Die Datei wurde im "
    "Lesemodus geöffnet (Rückschreiben von Daten ist nicht möglich)!";
// One %s, the file name, then two %d: the count found, then the count expected, in the ist/sol
// order the text names.
inline constexpr std::string_view kCountMismatch =
    "Warnung beim Laden von %s: Datenanzahl stimmt nicht! (ist/sol) %d %d";
inline constexpr std::string_view kCountFixed = "Fehler wurde korrigiert!";
// One %s, the file name, then one %d, the number of records skipped.
inline constexpr std::string_view kSkipped =
    "Warnung beim Laden von %s: %d nicht lesbare Datensätze übersprungen!";
// Three places: the file name, the byte offset where the file was cut, then the name of the copy
// kept from before the cut.
inline constexpr std::string_view kTornCut =
    "Das nicht lesbare Ende von %s wurde ab Byte %d abgeschnitten. Die Datei vor dem Abschneiden "
    "liegt in %s.";
// Two %s: the file name, then the reason the copy failed.
inline constexpr std::string_view kBackupFailed = "Sicherungskopie von %s nicht möglich: %s";

// Header and record checks.
inline constexpr std::string_view kHeaderSize = "Header Ungültig (Size)";
inline constexpr std::string_view kHeaderMagic = "Dies ist keine gültige Datei! (HEADER)";
inline constexpr std::string_view kHeaderRev = "Dies ist keine gültige Datei! (HEADER Rev)";
// Refuses files of a revision older than C, which must be converted before use.
inline constexpr std::string_view kHeaderOld =
    "Es werden nur Dateien ab Revision C unterstützt, ältere Daten müsse für die Verwendung "
    "konvertiert werden!";
// Followed by the revision that was found.
inline constexpr std::string_view kBadRevision = "Ungültige Dateirev: ";
inline constexpr std::string_view kHeaderCcSettings =
    "Dies ist keine gültige Datei! (HEADER CC/Einst)";
// The file is well formed but made for a different operating mode; the suffix in parentheses names
// the part that does not match.
inline constexpr std::string_view kModeDc =
    "Dies ist keine für diesen Betriebsmodus gültige Datei! (DC)";
inline constexpr std::string_view kModeCc =
    "Dies ist keine für diesen Betriebsmodus gültige Datei! (CC)";
inline constexpr std::string_view kModeMagic =
    "Dies ist keine für diesen Betriebsmodus gültige Datei! (DATEIKENNUNG)";
inline constexpr std::string_view kSettingsError = "Interner Fehler, Indexeinstellungsfehler";
inline constexpr std::string_view kDsNumber = "dsverarbeiten() mit dsnr %d nicht aufrufbar!";
inline constexpr std::string_view kReadPos = "Lesefehler(Pos) bei %d (%s)";
inline constexpr std::string_view kReadDelFlag = "Lesefehler(LoeschFlag) bei %d (%s)";
// The last record lacks fields: the file was cut off inside it.
inline constexpr std::string_view kReadEnd = "Lesefehler(Ende) bei %d";

// Table operations.
inline constexpr std::string_view kPathMissing = "Pfad %s existiert nicht!";
inline constexpr std::string_view kInitCheck = "Init Fehler (checkheaderrevision): ";
inline constexpr std::string_view kInitLoad = "Init Fehler (laden): ";
// Loaded files disagree in their CC setting, so each file must be loaded on its own.
inline constexpr std::string_view kCcDiffer =
    "Sie haben mehrere Dateien mit unterschiedlichem CC geladen, laden Sie die Datein einzeln!";
// Notice before an automatic data conversion; kConvertNotice2 is its follow-up, telling that work
// goes on as usual afterwards.
inline constexpr std::string_view kConvertNotice =
    "Es muss eine Datenkonvertierung durchgeführt werden. Dieser Vorgang passiert voll "
    "automatisch, benötigt aber einige Zeit!";
inline constexpr std::string_view kConvertNotice2 =
    "Nach Abschluss der Konvertierung können Sie wie gewohnt weiter arbeiten.";

// Revision conversion.
inline constexpr std::string_view kNotExists = "%s existiert nicht!";
inline constexpr std::string_view kNotRenamed = "%s konnte nicht umbenannt werden!";
inline constexpr std::string_view kCheckHeader = "checkheader(): ";
inline constexpr std::string_view kHeaderCheckFailed = "Headerprüfung fehlgeschlagen";
// One %s, the file name. This text and kReinitInit differ only in the step named at the end.
inline constexpr std::string_view kReinitCreate =
    "Datei %s kann nicht reinitialisiert werden! db_createfile()";
inline constexpr std::string_view kReinitInit =
    "Datei %s kann nicht reinitialisiert werden! db_init()";
inline constexpr std::string_view kAddRowFailed = "db_addrow() Fehler";
// Reading of old-format data refuses record numbers below 1.
inline constexpr std::string_view kOldDsNumber =
    "dsverarbeiten() darf nicht mit dsnr < 1 aufgerufen werden!";
inline constexpr std::string_view kOldReadStart = "Lesefehler(Start) bei pos %d";
inline constexpr std::string_view kOldReadFlag = "Lesefehler(Flag) bei %d (%s)";
// One %s, the file that keeps the backup of the data that could not be converted.
inline constexpr std::string_view kConvertKept =
    "Die Altdaten konnten nicht konvertiert werden, ein Backup der Daten wird in der Datei %s "
    "gehalten!";
inline constexpr std::string_view kConvertFailed = "Datenkonvertierung von %s fehlgeschlagen";
// Caption of a progress display.
inline constexpr std::string_view kProgressCaption = "Verarbeitung";

}  // namespace pk::dbmsg
