/*
 * Collects the dialog's German texts as string_view constants, so the save and show logic can hand
 * them to dialogs or compose labels without owning storage. The warnings are shown while the save
 * carries on. The number, download folder and extension checks end the save with their message.
 * Control texts are joined to a value with one blank by the show logic. The picker filters are
 * pairs separated by "|", a label followed by its pattern.
 */
#pragma once
// German texts of the configuration dialog: messages, trace lines and the texts its controls
// show that the logic composes.
#include <string_view>

namespace pk::konfigmsg {

// Passed to the action trace at the start of every save.
inline constexpr std::string_view kTraceSave = "Konfig speichern";

// Warnings that do not stop the save.
inline constexpr std::string_view kNoAddParameter =
    "Kein Parameter \"Datei Hinzufügen\" eingetragen";
// Shown only when the standard player is not chosen and the player field is empty.
inline constexpr std::string_view kNoPlayer = "Es wurde kein Player eingetragen";
// Shown when videos use a separate player but no video player is entered.
inline constexpr std::string_view kNoVideoPlayer = "Es wurde kein Videoplayer angegeben!";
// Shown when loading the index from an alternative path is checked but the path is empty; the
// empty path is still stored.
inline constexpr std::string_view kNoIndexPath =
    "Wenn Sie den Index aus einem alternativen Pfad laden wollen, müssen Sie diesen angeben!";

// Number checks.
inline constexpr std::string_view kFaderOuter =
    "\"Playerlautstärke Faderpos außen\" muss zwischen 0 und 100 % liegen!";
inline constexpr std::string_view kFaderInner =
    "\"Playerlautstärke Faderpos mitte\" muss zwischen 0 und 100 % liegen!";
// Shared by both speed fields, the auto-fade and the volume fade speed, and each is limited to 1
// to 10.
inline constexpr std::string_view kFadeSpeed =
    "\"Auto-Fade-Geschwindigkeit\" muss numerisch u. zwischen 1-10 sein!";
// The save shows this for any value outside 0 to 5000.
inline constexpr std::string_view kKnockout = "\"Knockout-Nullzeit\" muss numerisch und >= 0 sein!";
inline constexpr std::string_view kFadeStop =
    "\"Auto-Fade-Stop\" muss numerisch u. zwischen 0-100% sein!";

// Download folder and extensions.
inline constexpr std::string_view kDownloadEmpty =
    "Es muss ein Downloadverzeichnis angegeben werden!";
// Shown as a warning, and it does end the save, like the dot checks below.
inline constexpr std::string_view kDownloadMissing = "Downloadverzeichnis existiert nicht!";
inline constexpr std::string_view kAudioDot =
    "Audiotypenerweiterung muss mit einem \"Punkt\" beginnen!";
inline constexpr std::string_view kVideoDot =
    "Videotypenerweiterung muss mit einem \"Punkt\" beginnen!";

// Closing.
inline constexpr std::string_view kRestartNeeded =
    "Einige Einstellungen werden erst durch einen Neustart der Software übernommen!";

// "Ordner öffnen".
inline constexpr std::string_view kDataFolderHint =
    "Hinweis:\n\rDas Datenverzeichnis kann wahlweise im Benutzerpfad %appdata% oder im Datenpfad "
    "für alle Benutzer %programdata% liegen.\n\rDer derzeit verwendete Datenpfad wird jetzt "
    "geöffnet!\n\r";

// Texts the controls show.
inline constexpr std::string_view kStartPath = "Startpfad:";
// Prefixed to the start and data paths with one blank in between.
inline constexpr std::string_view kDataPath = "Datenpfad:";
// Followed by a blank and "WxH", or by "0x0" when no window is known.
inline constexpr std::string_view kMinResolution =
    "Absolute Mindestauflösung für den Betrieb dieser Software:";
inline constexpr std::string_view kStyleWindows = "Windows";
// Second entry of the style list, placed between "Windows" and the sorted other styles.
inline constexpr std::string_view kStyleSeparator = "------------";
inline constexpr std::string_view kLanguageGerman = "Deutsch";
inline constexpr std::string_view kLanguageEnglish = "Englisch";

// Pickers.
inline constexpr std::string_view kChooseFolder = "Bitte Verzeichnis wählen";
// Label and pattern pairs separated by "|", with a catch-all pair last.
inline constexpr std::string_view kTextFileFilter =
    "Text Datei (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
inline constexpr std::string_view kProgramFilter = "Programme (*.exe)|*.exe|Alle Dateien (*.*)|*.*";

}  // namespace pk::konfigmsg
