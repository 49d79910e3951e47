/*
 * Fixed program names, command-line switches and German message texts shared by both launchers.
 */
#pragma once
// Texts of the two launchers.
#include <string_view>

namespace pk::launchermsg {

// Tried in this order next to the launcher; the Lite name is used only when the first is missing.
inline constexpr std::string_view kMainProgram = "Plattenkiste";
inline constexpr std::string_view kMainProgramLite = "PlattenkisteLite";
inline constexpr std::string_view kSwitchNoIndex = "/NOINDEX";
inline constexpr std::string_view kSwitchTray = "/TRAY";
// Compared after upperSystem, so tray, TRAY and /tray all ask for the tray.
inline constexpr std::string_view kTray = "TRAY";

inline constexpr std::string_view kMissingParameter =
    "Fehlender Parameter, Datei muss übergeben werden!";
inline constexpr std::string_view kNoDataPath =
    "Datenpfad konnte nicht gefunden werden - bitte starten Sie zunächst die Hauptanwendung um "
    "die Installation abzuschließen!";
// Ends with an open parenthesis; callers append the result and a closing one.
inline constexpr std::string_view kRequestFailed =
    "Verbindung mit Hauptanwendung hergestellt, Anfrage konnte aber dennoch nicht durchgeführt "
    "werden!\n\rStellen Sie sicher das die Hauptanwendung geladen und bereit ist! (Rückmeldung: ";
inline constexpr std::string_view kMainNotFound =
    "Hauptanwendung konnte nicht gestartet werden! (Datei nicht gefunden)";
inline constexpr std::string_view kNoConnection =
    "Fehler beim Verbinden mit der Hauptanwendung, stellen Sie sicher das es läuft!";

}  // namespace pk::launchermsg
