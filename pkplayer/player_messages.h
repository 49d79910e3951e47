/*
 * Format strings for pkplayer's German error lines on standard error; each %s takes the rejected
 * argument, the player's window class or the system's error text.
 */
#pragma once
// pkplayer's texts on standard error.
namespace pkplayer {

inline constexpr const char* kRefusedUrl = "pkplayer: nur lokale Dateien, abgelehnt: %s\n";
inline constexpr const char* kRefusedHandOff = "pkplayer: ungültige Dateiübergabe abgelehnt\n";
inline constexpr const char* kHandOffFailed =
    "pkplayer: Übergabe an den laufenden Player '%s' fehlgeschlagen\n";
inline constexpr const char* kNoWindowClass = "pkplayer: Fensterklasse '%s': %s\n";
inline constexpr const char* kNoPlayer = "pkplayer: Wiedergabe nicht möglich: %s\n";

}  // namespace pkplayer
