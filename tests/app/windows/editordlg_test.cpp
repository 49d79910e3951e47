// The text editor: opens a file in its own encoding, saves it back in that form, and says
// why when it cannot.
#include "app/ui/editordlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scripted_dialogs.h"
#include "tests/support/accessible.h"
#include "tests/support/temp_folder.h"

namespace {

using pktest::accessibleNames;
using pktest::pressButton;

// Members are built in order: the scope routes all messages to the scripted dialogs before the
// editor exists, and the editor is destroyed first.
struct EditorTest : ::testing::Test {
    pk::testing::TempFolder folder;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    pk::TEditorDlg editor;
};

TEST_F(EditorTest, EditsAnAnsiFileAndSavesItInItsForm) {
    // A name with a blank and an umlaut; the full path must appear as static text in the editor.
    const std::string path = folder.file("playlistreport ä.txt");
    pk::testing::writeBytes(path,
                            "Folgende Eintr\xE4ge:\r\n\r\nGr\xF6\xDF"
                            "e\xA0"
                            "1\r\n");
    ASSERT_TRUE(editor.openFile(path));
    EXPECT_EQ(editor.objectName(), "TEditorDlg");
    EXPECT_EQ(editor.windowTitle(), "Editor");
    EXPECT_TRUE(editor.isVisible());
    // The buttons a screen reader finds are exactly these two, in this order.
    EXPECT_EQ(accessibleNames(&editor, QAccessible::Button),
              (QStringList{"Speichern", "Schließen"}));
    EXPECT_TRUE(
        accessibleNames(&editor, QAccessible::StaticText).contains(QString::fromStdString(path)));
    EXPECT_EQ(editor.textArea()->toPlainText(), "Folgende Einträge:\n\nGröße 1\n");

    // Text added at the end must still fit the file's code page, so "€" is saved as that page's
    // byte and the new line ends in CR LF like the rest.
    editor.textArea()->moveCursor(QTextCursor::End);
    editor.textArea()->insertPlainText("Neu €\n");
    ASSERT_TRUE(pressButton(&editor, "Speichern"));
    // The no-break space, the code page and the CR LF line ends are kept.
    EXPECT_EQ(pk::testing::readBytes(path),
              "Folgende Eintr\xE4ge:\r\n\r\nGr\xF6\xDF"
              "e\xA0"
              "1\r\nNeu \x80\r\n");
    // A successful save shows no message at all.
    EXPECT_TRUE(dialogs.shown.empty());

    ASSERT_TRUE(pressButton(&editor, "Schließen"));
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(EditorTest, AFileItCannotOpenIsReported) {
    const std::string missing = folder.file("fehlt.txt");
    const std::string large = folder.file("gross.txt");
    pk::testing::writeBytes(large, "");
    // resize_file pads the empty file to one byte over kEditorMaxBytes, enough to be refused as
    // too large.
    std::filesystem::resize_file(large, pk::kEditorMaxBytes + 1);
    EXPECT_FALSE(editor.openFile(missing));
    EXPECT_FALSE(editor.openFile(folder.path()));
    EXPECT_FALSE(editor.openFile(large));
    // One message per failure in call order: the missing file and the folder both "could not be
    // read", the oversized file its own text; the editor stays hidden with no path.
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "Die Datei konnte nicht gelesen werden:\n\r" + missing,
                                   "Die Datei konnte nicht gelesen werden:\n\r" + folder.path(),
                                   "Die Datei ist zu groß für den Editor:\n\r" + large}));
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(editor.path().empty());
}

TEST_F(EditorTest, AFailedSaveIsReportedAndLeavesNothingBehind) {
    std::filesystem::create_directory(folder.file("weg"));
    const std::string path = folder.file("weg/notiz.txt");
    pk::testing::writeBytes(path, "alt\n");
    ASSERT_TRUE(editor.openFile(path));
    // The folder is removed after opening, so saving must fail.
    std::filesystem::remove_all(folder.file("weg"));
    ASSERT_TRUE(pressButton(&editor, "Speichern"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Error);
    // rfind with start 0 only matches at the beginning, so this checks the message starts with the
    // save-error prefix.
    EXPECT_EQ(dialogs.shown[0].text.rfind("Fehler beim Speichern der Datei:\n\r", 0), 0u)
        << dialogs.shown[0].text;
    // The failed save does not recreate the removed folder.
    EXPECT_FALSE(std::filesystem::exists(folder.file("weg")));
}

}  // namespace
