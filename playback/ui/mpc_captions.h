/*
 * Caption strings kept as plain char constants; the panel code converts them with
 * QString::fromUtf8.
 */
#pragma once
// The console's own captions and menu texts.
namespace pk::mpccaption {

inline constexpr const char* kFadeIn = "Ein";
inline constexpr const char* kFadeOut = "Aus";
inline constexpr const char* kAutofade = "Fade";
inline constexpr const char* kJump = "Jump";
inline constexpr const char* kLaut = "Laut";
inline constexpr const char* kSyn = "SYN";
// The panel names its radio buttons and per-deck objects with its own "P1" and "P2" literals, not
// with these constants.
inline constexpr const char* kPlayer1 = "P1";
inline constexpr const char* kPlayer2 = "P2";
// One caption for the whole TTwoHalfButton, which is also given separate "Stop" and "Play" texts.
inline constexpr const char* kRemote = "Stop | Play";
inline constexpr const char* kKnockout = "Knockout beim Autofade";
inline constexpr const char* kAutoPlayer = "automatische Playerwahl  (Crossfaderposition)";
inline constexpr const char* kAutoMonitor = "automatische Monitorwahl (Crossfaderposition)";
inline constexpr const char* kShowPlayed = "Anzeige Spieldauer";
inline constexpr const char* kShowRemaining = "Anzeige Restspieldauer";
inline constexpr const char* kMinimise = "Player minimieren";
inline constexpr const char* kHide = "Player verbergen";
inline constexpr const char* kRestore = "Player wiederherstellen";
inline constexpr const char* kQuit = "Player beenden";
inline constexpr const char* kStart = "Player starten";

}  // namespace pk::mpccaption
