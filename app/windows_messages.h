/*
 * The texts are inline constexpr string_views, so each has a single definition shared by every
 * file that includes this header, and no memory is allocated for them. The windows turn them into
 * Qt strings with qtText when they build their controls.
 */
#pragma once
// German texts of the help command and the small windows: product information, welcome,
// memory information, picture viewer, text editor, notice, clipboard choice, wait panel, tray.
#include <string_view>

namespace pk::msg {

// Help (F1 and the product information window)
inline constexpr std::string_view kHelpFileName = "Plattenkiste_Handbuch.pdf";
// The text is split into pieces that the compiler joins into one literal; the pieces need no
// spaces of their own beyond those written at their ends.
inline constexpr std::string_view kHelpFileMissing =
    "Die Hilfedatei wurde auf Ihrem lokalen Rechner nicht gefunden, bitte gehen Sie auf die "
    "Webseite, dort finden Sie eine Kopie der Dokumentation!";
// A separate text from kHelpFileMissing, so a failed start of the help can be told apart from a
// missing file.
inline constexpr std::string_view kHelpFailed = "Fehler beim Starten der Hilfe!";

// Product information
inline constexpr std::string_view kInfoCaption = "Produktinformationen";
// The product information texts use non-ASCII characters (ü, ©), so their bytes depend on how this
// file is saved.
inline constexpr std::string_view kInfoTagline = "Archiv für Musik- und Videodateien";
// The trailing space keeps whatever text is written after it apart from the word.
inline constexpr std::string_view kInfoVersion = "Version ";
inline constexpr std::string_view kInfoCopyright = "Copyright © die Entwickler von Plattenkiste";
inline constexpr std::string_view kInfoManual = "Handbuch";
inline constexpr std::string_view kInfoFeedback = "Feedback";
// Same text as kInfoFeedback, kept as a separate constant so the subject can change without the
// caption.
inline constexpr std::string_view kInfoFeedbackSubject = "Feedback";
// A shared button caption, not tied to one window.
inline constexpr std::string_view kOk = "OK";

// Welcome
inline constexpr std::string_view kWelcomeCaption = "Herzlich Willkommen";
// Shown enlarged and bold by the welcome window.
inline constexpr std::string_view kWelcomeHeading = "Willkommen bei Plattenkiste!";
// The blank lines ("\n\n") separate the three steps; the welcome window shows the text as plain,
// word-wrapping text, so the breaks stay as written.
inline constexpr std::string_view kWelcomeText =
    "So fangen Sie an:\n\n"
    "1. Index erstellen: Plattenkiste durchsucht die Verzeichnisse mit Ihrer Musik und Ihren "
    "Videos und legt einen Index an. Danach finden Sie jede Datei in Sekunden wieder.\n\n"
    "2. Suchen: Geben Sie im Hauptfenster einen Titel, Interpreten oder ein Album ein und "
    "drücken Sie die Eingabetaste. Die Treffer erscheinen in der Ergebnisliste.\n\n"
    "3. Abspielen: Ein Doppelklick spielt eine Datei ab. Mit den beiden Playern (Player 1 "
    "und Player 2) und dem Überblendregler mischen Sie Titel ineinander; \"<\" und \">\" "
    "legen eine Datei in die Playliste des jeweiligen Players.";
// The caption of the welcome window's default button.
inline constexpr std::string_view kWelcomeCreateIndex = "Index erstellen";
// Also used by the welcome window as its close button.
inline constexpr std::string_view kClose = "Schließen";

// Memory information
inline constexpr std::string_view kMemoryCaption = "Speicherinformationen";
// Each memory label ends with a colon, so a value can stand after it.
inline constexpr std::string_view kMemoryResident = "Belegter Arbeitsspeicher:";
inline constexpr std::string_view kMemoryResidentPeak = "Höchstwert belegter Arbeitsspeicher:";
inline constexpr std::string_view kMemoryVirtual = "Virtueller Speicher:";
inline constexpr std::string_view kMemoryVirtualPeak = "Höchstwert virtueller Speicher:";
inline constexpr std::string_view kMemoryThreads = "Threads:";
// The text for a value that could not be determined.
inline constexpr std::string_view kMemoryUnknown = "nicht ermittelbar";

// Picture viewer
inline constexpr std::string_view kPictureUnreadable = "Das Bild kann nicht angezeigt werden:";

// Text editor
inline constexpr std::string_view kEditorCaption = "Editor";
inline constexpr std::string_view kEditorSave = "Speichern";
inline constexpr std::string_view kEditorText = "Text";
inline constexpr std::string_view kEditorFile = "Datei";
// These editor messages end with a colon, so a file name can follow.
inline constexpr std::string_view kEditorUnreadable = "Die Datei konnte nicht gelesen werden:";
inline constexpr std::string_view kEditorTooLarge = "Die Datei ist zu groß für den Editor:";
inline constexpr std::string_view kEditorSaveFailed = "Fehler beim Speichern der Datei:";

// Notice
inline constexpr std::string_view kNoticeCaption = "Achtung";

// Clipboard choice
inline constexpr std::string_view kClipboardCaption = "Datei(en) in die Zwischenablage kopieren";
// The three clipboard captions appear as buttons in this order, matching Current, Marked and Shown
// in Tzwischenablagewahl.
inline constexpr std::string_view kClipboardCurrent = "nur die aktuelle Datei";
inline constexpr std::string_view kClipboardMarked = "alle markierten Dateien";
inline constexpr std::string_view kClipboardShown = "alle gezeigten Dateien";

// Wait panel
inline constexpr std::string_view kWaitPanelName = "Bitte warten";

// Tray
inline constexpr std::string_view kTrayRestore = "öffnen / wiederherstellen";
// Captions of the tray menu's second and third entries; a separator stands between them.
inline constexpr std::string_view kTrayInfo = "Programminformationen";
inline constexpr std::string_view kTrayQuit = "Programm beenden";

}  // namespace pk::msg
