/*
 * Holds the fixed German texts of the player protocol: message boxes, the start dialog, trace
 * lines and the slot names. The texts with "%s" are meant for format(), which puts in one argument
 * such as a file, a medium or a slot name.
 */
#pragma once
// Texts of the player protocol, exactly as the system shows and traces them.
#include <string>
#include <string_view>

namespace pk::playermsg {

// The text with its first "%s" replaced by `arg`.
inline std::string format(std::string_view text, std::string_view arg) {
    std::string out(text);
    // Only the first "%s" is replaced, and text put in is not scanned again. For example,
    // format(kFileNotFound, "a.mp3") gives "Datei 'a.mp3' nicht gefunden!". A text without "%s"
    // comes back unchanged.
    const size_t at = out.find("%s");
    if (at != std::string::npos) {
        out.replace(at, 2, arg);
    }
    return out;
}

inline constexpr const char* kFileNotFound = "Datei '%s' nicht gefunden!";
inline constexpr const char* kInsertMedium = "Bitte Datenträger '%s' einlegen !";
inline constexpr const char* kPlayerNotConfigured =
    "Der Player wurde nicht richtig konfiguriert oder konnte nicht gefunden werden. Bitte "
    "prüfen Sie die Konfiguration!";
inline constexpr const char* kPrePlayerNotConfigured =
    "Der Pre-Player wurde nicht richtig konfiguriert oder konnte nicht gefunden werden. Bitte "
    "prüfen Sie die Konfiguration!";
inline constexpr const char* kRemoveFromIndex =
    "Wollen Sie diesen Eintrag aus dem Index entfernen?";
inline constexpr const char* kRemoveFailed = "Fehler beim Entfernen des Eintrags aus dem Index";
inline constexpr const char* kPlayWarning =
    "Achtung: der angesprochene Player läuft derzeit, sind Sie sicher?";
inline constexpr const char* kConfigIncomplete = "Konfiguration unvollständig!";
inline constexpr const char* kFillAllFields = "Bitte füllen Sie alle Felder unter \"Konfig\" aus!";
// nodeckmessage fills this with kPlayer1 or kPlayer2 and follows it with kFaderNotReady after two
// breaks.
inline constexpr const char* kNoConnection =
    "Konnte Remote-Verbindung zu %s nicht herstellen bzw. Player nicht richtig starten!";
inline constexpr const char* kFaderNotReady = "Der Fader ist nicht einsatzbereit!";
inline constexpr const char* kLoadTitleFirst = "Bitte laden sie zuerst einen Titel in den Player!";
inline constexpr const char* kSourceSeePre = "(siehe Preplayer)";
inline constexpr const char* kSynPrefix = "Syn: ";
inline constexpr const char* kSynSuffix = " ms";

// The two-player start dialog.
inline constexpr const char* kStartCaption = "Playerstart für DJ-Betrieb";
inline constexpr const char* kStartWait = "Bitte warten Sie während die Player gestartet werden!";
inline constexpr const char* kStartAutoClose = "(Dialog schließt automatisch)";
inline constexpr const char* kStartOverlap = "ACHTUNG: Die beiden Player liegen ggf. übereinander!";
inline constexpr const char* kStartAbort = "Abbruch";

// Action trace lines.
inline constexpr const char* kTracePrePlay = "Datei Pre-Play: ";
// Traced by startmissingmain after the start dialog is closed, whether the wait succeeded or not.
inline constexpr const char* kTraceStartDialogClosed = "Formclose Autoclosedialog";

// Slot names as messages and menus show them.
inline constexpr const char* kPlayer1 = "Player1";
inline constexpr const char* kPlayer2 = "Player2";
inline constexpr const char* kPrePlayer = "PrePlayer";

}  // namespace pk::playermsg
