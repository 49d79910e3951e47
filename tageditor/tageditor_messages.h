/*
 * Holds the tag editor's fixed texts as string_view constants in pk::temsg, so they need no
 * storage of their own and live for the whole program. The logic uses them in three ways: as
 * captions and prompts of dialogs, as status lines shown in order while a save runs, and as pieces
 * joined into longer messages. A save failure, for one, reads kSpeichernFehler, then kAdvancedTag
 * or kSimpleTag, then a line break and the writer's reason in parentheses. When a message already
 * starts with kSpeichernFehler, it is shown without adding that text a second time.
 */
#pragma once
// The tag editor's own texts: captions, status lines, messages and questions.
#include <string_view>

namespace pk::temsg {

inline constexpr std::string_view kCaption = "Dateiinformationen / Tageditor";
// The window title gets this text appended once a value has changed.
inline constexpr std::string_view kGeaendert = "(geändert)";
inline constexpr std::string_view kBitteWarten = "- Bitte warten -";

// Status lines.
inline constexpr std::string_view kDatenverarbeitung = "Datenverarbeitung";
inline constexpr std::string_view kLeseFrameheader = "Lese Frameheader";
// The first of the save's status lines, before the read-only flag is cleared; kAktualisieren
// follows just before the tags are written.
inline constexpr std::string_view kSpeichernVorbereitet = "Speichern wird vorbreitet";
inline constexpr std::string_view kAktualisieren = "Aktualisieren der Datei";
inline constexpr std::string_view kAktualisierenEinfach = "Aktualisieren der Datei (einfacher Tag)";
inline constexpr std::string_view kAktualisierenErweitert =
    "Aktualisieren der Datei (erweiterter Tag)";
// Built into the progress line of the rich tag's writer, e.g. "Aktualisiere Tag: <info> (42%)".
// The line is only replaced when the rounded percent changes.
inline constexpr std::string_view kAktualisiereTag = "Aktualisiere Tag:";
// Shown after a good save or when nothing needed saving, just before the status is hidden and the
// window closes.
inline constexpr std::string_view kOberflaecheLoeschen = "Oberfläche löschen";

// Loading and saving.
inline constexpr std::string_view kLadenFehler = "Es ist ein Fehler beim Laden aufgetreten";
inline constexpr std::string_view kSpeichernFehler = "Es ist ein Fehler beim Speichern aufgetreten";
// Follows kSpeichernFehler to tell which tag's write failed.
inline constexpr std::string_view kSimpleTag = " (simple tag)";
inline constexpr std::string_view kAdvancedTag = " (advanced tag)";
inline constexpr std::string_view kKeineAktion =
    "Tageditor mit Aktion aufgerufen, aber keine Gruppe und Wertung übergeben!";
// Warned when save finds no file name; the save is refused and the window stays open.
inline constexpr std::string_view kNameUnbekannt =
    "interner Fehler: geladener Dateiname ungbekannt!";
// Warned when the loaded file is gone by the time of saving.
inline constexpr std::string_view kNameFehlt =
    "interner Fehler: geladener Dateiname existiert nicht!";
inline constexpr std::string_view kNichtVorhanden = " (n.v.)";

// Rename.
inline constexpr std::string_view kNameAusTag =
    "Wollen Sie einen neuen Dateinamen aus dem Tag erzeugen (sofern möglich)?";
inline constexpr std::string_view kUmbenennen = "Umbenennen";
inline constexpr std::string_view kNeuerName = "Bitte neuen Namen eingeben:";
inline constexpr std::string_view kUmbenennenFehler = "Fehler beim Umbenennen der Datei";

// Tags.
inline constexpr std::string_view kTagLoeschen =
    "Tag vollständig löschen? (wird sofort ausgeführt)";

// Groups.
inline constexpr std::string_view kGruppeWaehlen =
    "Bitte wählen Sie eine Gruppe aus, die Sie der Datei zuordnen möchten!";
inline constexpr std::string_view kGruppeAnlegen =
    "Wollen Sie jetzt eine neue Gruppe anlegen und dieser Datei zuordnen?";
inline constexpr std::string_view kGruppenname = "Gruppenname";
inline constexpr std::string_view kNeuerGruppenname = "Bitte neuen Gruppennamen eingeben:";
inline constexpr std::string_view kGruppeVorhanden = "Diese Gruppe ist bereits zugeordnet!";
inline constexpr std::string_view kGruppeEntfernen =
    "Bitte zuerst Gruppe wählen aus der diese Datei entfernt werden soll!";

// Pictures.
inline constexpr std::string_view kCoverCaption = "Cover hinzufügen/ändern";
inline constexpr std::string_view kCoverPrompt = "Bitte wählen Sie deinen Covertyp";
inline constexpr std::string_view kCoverFehler =
    "Fehler beim Laden des Covers, bitte wählen Sie eine andere Datei bzw. einen anderen "
    "Dateityp";
inline constexpr std::string_view kCoverDatei = "Cover wählen";
// A description, a "|" and the patterns, as the file chooser takes it.
inline constexpr std::string_view kCoverFilter =
    "Bilder (*.gif;*.png;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff)|"
    "*.gif;*.png;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff";
inline constexpr std::string_view kCoverExport = "Cover exportieren";
// The export dialog offers every file; the extension of the proposed name comes from the picture's
// bytes.
inline constexpr std::string_view kCoverExportFilter = "Bilder|*";
// Sits between the file's title and the extension in the proposed export name, e.g.
// "Song_Cover.png" next to the file.
inline constexpr std::string_view kCoverSuffix = "_Cover";
// Asked only when the chosen export target already exists; "no" leaves it untouched.
inline constexpr std::string_view kUeberschreiben = "Datei existiert bereits, überschreiben?";
// Followed by a line break and the writer's reason.
inline constexpr std::string_view kExportFehler = "Das Cover konnte nicht gespeichert werden";

// Other commands.
inline constexpr std::string_view kTraceAbspielen = "Tageditor Abspielen: ";
inline constexpr std::string_view kAbspielenFehler = "Die Datei konnte nicht geöffnet werden";
inline constexpr std::string_view kKeineEigenschaften =
    "Für diese Datei kann kein Eigenschaftendialog angezeigt werden:";

// Stream properties and file facts.
inline constexpr std::string_view kUnbekannt = "--";
inline constexpr std::string_view kChannels = "Channels";
inline constexpr std::string_view kHz = "Hz";
inline constexpr std::string_view kKByteSec = "kByte/sec";
inline constexpr std::string_view kSamples = "Samples";
inline constexpr std::string_view kFramesGelesen = "Frames gelesen";
inline constexpr std::string_view kBytesFrame = "Bytes/Frame";
inline constexpr std::string_view kVersion = "Version";
inline constexpr std::string_view kLayer = "Layer";
inline constexpr std::string_view kKBit = "kBit";
inline constexpr std::string_view kScan = "(Scan)";
inline constexpr std::string_view kVbr = "(VBR)";
inline constexpr std::string_view kJa = "Ja";
inline constexpr std::string_view kNein = "Nein";
inline constexpr std::string_view kTypUnbekannt = "?";
inline constexpr std::string_view kGroesseUnbekannt = "-- MB";
inline constexpr std::string_view kZeitUnbekannt = "--.--.----";
inline constexpr std::string_view kAudio = " (Audio)";
inline constexpr std::string_view kVideo = " (Video)";
inline constexpr std::string_view kImage = " (Image)";
inline constexpr std::string_view kKomprimiert = "compressed/encrypted";

}  // namespace pk::temsg
