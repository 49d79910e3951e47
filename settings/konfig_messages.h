/*
 * Holds the German dialog and trace texts of the configuration store. Line breaks inside them are
 * written as "\n\r".
 */
#pragma once
// The configuration store's German texts.
namespace pk::konfig_messages {

inline constexpr const char* kLoadFailed =
    "Die Konfigurationsdatei konnte nicht gelesen/geschreiben werden,\n\rProgramm wird beendet!";
// Passed to trace() when resetKonfig starts.
inline constexpr const char* kResetTrace = "Std.Konfig wiederherstellen";
// Shown in the Ok/Abort confirmation; only Ok goes on with the reset.
inline constexpr const char* kResetQuestion =
    "Achtung: Ihre aktuelle Konfiguration wird jetzt gelöscht!";
// Shown after the old file was moved away and the new one written.
inline constexpr const char* kResetDone =
    "Konfiguration wurde entfernt, Startkonfiguration wird wiederhergestellt!\n\r\n\r"
    "Bitte Anwendung neu starten!";
// Shown when the configuration file cannot be renamed to its backup.
inline constexpr const char* kResetFailed =
    "Fehler beim Löschen der Konfigurationsdatei\n\r"
    "Bitte Anwendung schließen und Datei manuell löschen";

}  // namespace pk::konfig_messages
