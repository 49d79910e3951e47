/*
 * Pins the exact German texts of the pk::plmsg message constants, as the user sees them in dialogs
 * and on the command line, and checks that format1 fills the single placeholder of a template with
 * its argument.
 */
#include "playlists/playlist_messages.h"

#include <gtest/gtest.h>

namespace {

namespace plmsg = pk::plmsg;

TEST(PlaylistMessages, TextsAsTheUserSeesThem) {
    const struct {
        std::string_view text;
        // The expected texts are plain literals, so a change to a constant fails here with both
        // texts printed side by side.
        const char* expected;
    } table[] = {
        {plmsg::kFileMissing, "Playlistendatei existiert nicht!"},
        {plmsg::kInvalidFile, "Ungültige Playlistendatei!"},
        {plmsg::kNotLoaded, "Playliste wurde nicht geladen!"},
        {plmsg::kOverwrite,
         "Playlistendatei existiert bereits, wollen Sie die Datei überschreiben?"},
        {plmsg::kNotSaved, "Playliste wurde nicht gespeichert!"},
        {plmsg::kDeleteFailed, "Fehler beim Löschen der Playliste!"},
        {plmsg::kNoFile, "Keine Datei gewählt/in Liste!"},
        {plmsg::kRemoveAllQuestion,
         "Wollen Sie wirklich alle Dateien aus der Playliste entfernen?"},
        {plmsg::kNoMoreHits, "Keine (weiteren) Treffer!"},
        {plmsg::kClipboardQuestion,
         "Wollen Sie alle Dateien der Playliste in die Zwischenablage einfügen? (sonst wird nur "
         "die aktuell markierte kopiert)"},
        {plmsg::kNoIndex, "Kein Index geladen!"},
        {plmsg::kRepairError, "Fehler bei Playlistenkorrektur:"},
        {plmsg::kImportError, "Beim Einlesen ist ein Fehler passiert:"},
        {plmsg::kAdjustPaths, "Bitte Pfadkonvertierung entsprechend Ihrer Playliste anpassen."},
        {plmsg::kExported, "Playliste exportiert"},
        {plmsg::kTracePlay, "UP: Datei abspielen: "},
        {plmsg::kTraceRemove, "UP:Eintrag aus Liste entfernen"},
        {plmsg::kTraceClose, "Formclose Userplayliste"},
    };
    for (const auto& row : table) {
        // The string_view is compared by content with the literal, so a constant only passes when
        // its text matches exactly.
        EXPECT_EQ(row.text, row.expected);
    }
    // The argument is inserted as it is, with its inner space, between the template's fixed parts.
    EXPECT_EQ(plmsg::format1(plmsg::kFileNotFound, "/a b"), "Datei /a b existiert nicht!");
    // The same "#CURTRACK 0" line opens the Squeezebox export that is checked in the pkctl test.
    EXPECT_EQ(plmsg::format1(plmsg::kCurtrack, "0"), "#CURTRACK 0");
}

}  // namespace
