/*
 * Tests the dialog layer. It covers the log line built for each message, the scripted dialogs that
 * record every dialog and answer from queues, and the conversion of "name|pattern" file filters to
 * the toolkit's form. ScopedDialogs makes pk::dialogs() return the scripted object while it lives.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"

namespace {

TEST(Dialogs, LogLineShowsKindAndFoldsMessageBreaks) {
    // The message kind becomes a German prefix, and each line break, including a "\n\r" pair,
    // folds into one space.
    EXPECT_EQ(pk::messageLogLine(pk::MessageKind::Warning, "TDbDynGrid: x\n\rQuelle:Backupgrid"),
              "Warnung: TDbDynGrid: x Quelle:Backupgrid");
    EXPECT_EQ(pk::messageLogLine(pk::MessageKind::Confirmation, "a\nb"), "Bestätigung: a b");
}

TEST(Dialogs, ScriptedRecordsAndAnswersFromQueue) {
    pk::ScriptedDialogs scripted;
    pk::ScopedDialogs scope(scripted);
    scripted.answers.push_back(pk::DialogButton::No);
    EXPECT_FALSE(pk::dialogs().confirmYesNo("Frage?"));
    EXPECT_TRUE(pk::dialogs().confirmYesNo("Noch eine?"));  // empty queue: first button
    pk::dialogs().warning("Achtung");
    // Confirmations are recorded too, so three dialogs appear in order.
    ASSERT_EQ(scripted.shown.size(), 3u);
    EXPECT_EQ(scripted.shown[2].kind, pk::MessageKind::Warning);
    EXPECT_EQ(scripted.texts()[2], "Achtung");
    scripted.inputs.push_back("neu");
    EXPECT_EQ(pk::dialogs().input({"Titel", "Name:", ""}), "neu");
    // An empty input queue answers like a cancelled dialog.
    EXPECT_EQ(pk::dialogs().input({"Titel", "Name:", ""}), std::nullopt);
    scripted.files.push_back("/tmp/liste.m3u");
    EXPECT_EQ(pk::dialogs().chooseFile({"Öffnen", "Playliste (*.m3u)|*.m3u", "/tmp", false}),
              "/tmp/liste.m3u");
    // An empty file queue answers with an empty path; the request is still recorded.
    EXPECT_EQ(pk::dialogs().chooseFile({"Speichern", "Alle Dateien (*.*)|*.*", "", true}), "");
    ASSERT_EQ(scripted.fileRequests.size(), 2u);
    EXPECT_TRUE(scripted.fileRequests[1].save);
}

// The choosers' filters in the toolkit's form; "*.*" takes files without a dot too, "*.exe"
// every file (programs have no extension here).
TEST(Dialogs, FileChooserFilters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Playliste (*.m3u)|*.m3u", "Playliste (*.m3u)"},
        {"Text Datei (*.txt)|*.txt|Alle Dateien (*.*)|*.*", "Text Datei (*.txt);;Alle Dateien (*)"},
        {"Programme (*.exe)|*.exe|Alle Dateien (*.*)|*.*", "Programme (*);;Alle Dateien (*)"},
        {"Bilder|*.jpg;*.png", "Bilder (*.jpg *.png)"},
        {"", ""},
        {"kaputt", ""},
    };
    // Pairs are joined with ";;" and ";"-separated patterns become space-separated. Text without a
    // "|" pair gives "".
    for (const auto& [windows, qt] : cases)
        EXPECT_EQ(pk::fileChooserFilter(windows), qt) << windows;
}

}  // namespace
