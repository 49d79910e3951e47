/*
 * Fixed texts, short labels and trace names that the console writes to its widgets, dialogs and
 * trace. The label arrays are indexed by the console's mode values. Each array has a text at index
 * 0, which the tick's label() falls back to for an out-of-range mode.
 */
#pragma once
// Texts of the player console, exactly as the system shows and traces them.
#include <array>

namespace pk::consolemsg {

// Its range matches the speeds fadedelayunit accepts.
inline constexpr const char* kAutofadeSpeed =
    "Die Auto-Fade-Geschwindigkeit muss zwischen 1 und 10 liegen!";
inline constexpr const char* kVolumefadeSpeed =
    "Die Fade In/Out-Geschwindigkeit muss zwischen 1 und 10 liegen!";
inline constexpr const char* kNoOperatingVolume =
    "Bitte ziehen Sie den Fader ersteinmal manuell auf Ihre Betriebslautstäke und führen Sie "
    "einen FadeOut durch!";
inline constexpr const char* kTrackChoiceError = "Fehler bei Auswahl von Track";
inline constexpr const char* kStartPlayersFailed = "Fehler beim Starten der Player!";

// Indexed by trigger mode 0 ... 6 in the same order as kTriggerRemainingMs in the tick. Mode 1 "E"
// fires at 3 s remaining, and modes 2 ... 6 fire at the seconds they name.
inline constexpr std::array<const char*, 7> kTriggerLabels = {"aus", "E",   "3s", "5s",
                                                              "10s", "15s", "20s"};
// Indexed by title mode; kTitleHints holds the hint for the same index, so both arrays must keep
// one order and length.
inline constexpr std::array<const char*, 6> kTitleLabels = {"aus", "SN", "SZ", "PN", "PZ", "RN"};
inline constexpr std::array<const char*, 6> kTitleHints = {
    "automatische Titelwahl ist abgeschaltet",
    "automatische Titelwahl: nächster aus dem Suchergebnis",
    "automatische Titelwahl: zufällig aus dem Suchergebnis",
    "automatische Titelwahl: nächster aus interner Playliste",
    "automatische Titelwahl: zufälliger aus interner Playliste",
    "automatische Titelwahl: nächster aus der Playliste des Remote-Players"};
// Deck mode 0 is one player and 1 is two players crossfading; evaluatetrigger acts only in these
// two modes.
inline constexpr std::array<const char*, 2> kDeckLabels = {"1Pl.", "2Pl."};
inline constexpr std::array<const char*, 2> kDeckHints = {
    "arbeiten mit einem Player", "arbeiten mit zwei Playern im Crossfadingbetrieb"};

// readtitle joins four copies of the title with this separator to build the scrolling label.
inline constexpr const char* kTitleSeparator = " *** ";
inline constexpr const char* kCurrentTitle = "aktueller Titel:";
inline constexpr const char* kNoTitle = "- -";
// This is the same text zeitformat returns below 1 ms, so a missing player and an empty time look
// alike.
inline constexpr const char* kZeroTime = "00:00:00:00";
// Loop and monitor buttons show their letter when off and "*" when on.
inline constexpr const char* kLoopOff = "L";
inline constexpr const char* kLoopOn = "*";
inline constexpr const char* kMonitorOff = "M";
inline constexpr const char* kMonitorOn = "*";
inline constexpr const char* kPopupUnknown = "?";

// Action trace lines of the console's controls.
inline constexpr const char* kTraceFadeIn = "B_fadein_Mouseup";
inline constexpr const char* kTraceFadeOut = "B_fadeout_Mouseup";
inline constexpr const char* kTraceVolume = "B_volume_Mouseup";
inline constexpr const char* kTraceFader = "B_fader_Mouseup";
inline constexpr const char* kTraceCheckP1 = "B_check_P1_Mouseup";
inline constexpr const char* kTraceCheckP2 = "B_check_b2_Mouseup";
inline constexpr const char* kTraceLautDown = "i_b_laut_mousedown";
inline constexpr const char* kTraceLautUp = "i_b_laut_mouseup";
inline constexpr const char* kTraceJumpDown = "B_jump_mousedown";
inline constexpr const char* kTraceJumpUp = "B_jump_mouseup";
inline constexpr const char* kTraceRemoteP1 = "B_remote_p1_Mouseup";
inline constexpr const char* kTraceRemoteP2 = "B_remote_p2_Mouseup";
inline constexpr const char* kTraceRemotePre = "B_remote_pre_Mouseup";
inline constexpr const char* kTraceLoopP1 = "i_b_loop_p1 click";
inline constexpr const char* kTraceLoopP2 = "I_B_loop_p2 click";
inline constexpr const char* kTraceSyn = "i_b_syn_mouseup";
inline constexpr const char* kTraceAutofade = "B_autofade_Mouseup";

}  // namespace pk::consolemsg
