// Index configuration file and the index dialog's steps.
#include <gtest/gtest.h>

#include "indexing/indexkonfig_unit.h"
#include "indexing_test_util.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "settings/konfig.h"

namespace pk {
namespace {

using indextest::TempDir;
using indextest::touch;

// Writes two folders and reads them back under a different letter case, then reads a hand-written
// file in the older notation.
TEST(IndexKonfig, WriteReadAndOldNotation) {
    TempDir tmp;
    const std::string ordner = tmp.dir("index");
    Rverzliste list{{"/m/Musik/", true, true, false}, {"/m/Filme/", false, false, true}};
    writeIndexKonfig(ordner, "Mein Index", list);
    Rverzliste back;
    ASSERT_TRUE(readIndexKonfig(ordner, "mein index", back));  // file names match without case
    EXPECT_EQ(back, list);
    // The expectations show how this old entry is read: the leading " ! " is dropped and a
    // trailing backslash is added. Verz3 is never reached because Verz2 is missing.
    touch(ordner + "Alt.ini", "[INDEXKONFIG]\nVerz1= ! D:\\Musik\nVerz1Unterverz=0\nVerz3=/x/\n");
    ASSERT_TRUE(readIndexKonfig(ordner, "Alt", back));
    ASSERT_EQ(back.size(), 1u);  // reading stops at the first empty VerzN
    EXPECT_EQ(back[0].verz, "D:\\Musik\\");
    EXPECT_TRUE(back[0].bUnterverz);
    EXPECT_TRUE(back[0].bAudio);
    EXPECT_FALSE(readIndexKonfig(ordner, "fehlt", back));
}

// Each bad value makes the whole read fail, empties the caller's list and shows one message that
// names the offending key. That is why exactly three dialogs are counted after three passes.
TEST(IndexKonfig, FolderWithControlCharactersRefusesTheWholeConfiguration) {
    TempDir tmp;
    const std::string ordner = tmp.dir("index");
    const std::string music = tmp.dir("Musik");
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    // The length is given explicitly so the string keeps the NUL and the 'x' after it. A plain
    // literal would end at the NUL.
    for (const std::string bad :
         {music + std::string("\0x", 2), music + "\x1b[2J", music + "\x7f"}) {
        touch(ordner + "X.ini", "[INDEXKONFIG]\nVerz1=/ok/\nVerz2=" + bad + "\n");
        // The list is filled beforehand to prove that a refused read clears it rather than leaving
        // the old entries.
        Rverzliste back{{"/alt/", true, true, true}};
        EXPECT_FALSE(readIndexKonfig(ordner, "X", back));
        EXPECT_TRUE(back.empty());
        EXPECT_EQ(d.texts().back(),
                  "Die Konfiguration des Index \"X\" ist ungültig: der Wert von \"Verz2\" enthält "
                  "Steuerzeichen. Die gespeicherten Verzeichnisse werden nicht verwendet.");
    }
    EXPECT_EQ(d.shown.size(), 3u);
}

// The file starts with an unrelated section; after writing it is gone, so writing does not merge
// with what was there.
TEST(IndexKonfig, WritingReplacesTheWholeFile) {
    TempDir tmp;
    const std::string ordner = tmp.dir("index");
    touch(ordner + "X.ini", "[INDEXANPASSUNG]\nanptyp=1\n");
    writeIndexKonfig(ordner, "X", {{"/a/", true, true, true}});
    std::ifstream in(ordner + "X.ini");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("INDEXANPASSUNG"), std::string::npos);
}

TEST(IndexKonfig, DeleteAsksThenRemovesBothFiles) {
    TempDir tmp;
    const std::string ordner = tmp.dir("index");
    touch(ordner + "X.db");
    touch(ordner + "X.ini");
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    // Answers are used in order: the first call is refused and keeps both files, the second is
    // confirmed and removes them.
    d.answers = {DialogButton::No, DialogButton::Yes};
    EXPECT_FALSE(deleteIndex(ordner, "X"));
    EXPECT_TRUE(fileExists(ordner + "X.db"));
    // The name is passed with surrounding spaces and still matches X, so it is trimmed before use.
    EXPECT_TRUE(deleteIndex(ordner, " X "));
    EXPECT_FALSE(fileExists(ordner + "X.db"));
    EXPECT_FALSE(fileExists(ordner + "X.ini"));
    EXPECT_EQ(
        d.shown[0].text,
        "Nicht im Index gespeicherte Informationen gehen dabei verloren,\n\rSie sollten vorher "
        "ein Backup über die Indexverwaltung erstellen!\n\r\n\rWollen Sie den Index \"X\" "
        "wirklich löschen?");
    EXPECT_EQ(d.shown[0].kind, MessageKind::Warning);
}

// Members are built in declaration order, so the temp folder exists before verwaltung takes its
// path and the scripted dialogs are installed before any dialog object. SetUp adds two mp3 files,
// one in a subfolder, and one avi.
class Dialog : public ::testing::Test {
  protected:
    void SetUp() override {
        initfiletypes("", "", "");
        konfig().indexausnetzwerkladen = false;
        indextest::put("indexing/artist_title.mp3", tmp.path("Musik/a.mp3"));
        indextest::put("indexing/artist_title.mp3", tmp.path("Musik/Sub/b.mp3"));
        touch(tmp.path("Musik/c.avi"));
        tmp.dir("index");
    }
    TempDir tmp;
    ScriptedDialogs d;
    ScopedDialogs scope{d};
    TDbDynGrid grid{"Backupgrid"};
    Tstatusframe status;
    Tsubdirectory scanner;
    TVerzliste verzliste;
    TIndexerstellung erstellung{grid, status, scanner, verzliste};
    TIndexverwaltung verwaltung{tmp.dir(), ""};
    TIndexerstellen dlg{verwaltung, erstellung, scanner, verzliste};
};

TEST_F(Dialog, PresetNameAddFolderRefreshAndRefusals) {
    dlg.open(false, std::string(kKeinIndex));
    EXPECT_EQ(dlg.indexname, "meine Mediendateien");
    EXPECT_EQ(dlg.countlabel, "=> 0 Datei(n)");
    // Stands in for the file-type question: it turns audio on and video off, and the comma
    // expression returns true to accept the folder.
    auto audioOnly = [](bool& a, bool& v) { return a = true, v = false, true; };
    EXPECT_TRUE(dlg.addfolder(tmp.dir("Musik"), audioOnly));
    // Two files: both mp3s are counted and the avi is left out by the audio-only choice.
    EXPECT_EQ(dlg.countlabel, "=> 2 Datei(n)");
    EXPECT_EQ(
        dlg.folderlines,
        (std::vector<std::string>{tmp.dir("Musik") + " [mit Unterverzeichnissen] [nur Audio]"}));
    // Adding the same path a second time is refused with a message.
    EXPECT_FALSE(dlg.addfolder(tmp.dir("Musik"), audioOnly));
    EXPECT_EQ(d.texts().back(), "Diesen Pfad wurde schon hinzugefügt!");
    dlg.indexname = "  ";
    EXPECT_FALSE(dlg.okpressed());
    EXPECT_EQ(d.texts().back(), "Sie müssen einen Indexnamen angeben!");
    // After starting over, the folder list is empty, so a valid name alone is not enough.
    dlg.neubeginnen();
    dlg.indexname = "X";
    EXPECT_FALSE(dlg.okpressed());
    EXPECT_EQ(d.texts().back(), "Es wurden keine Verzeichnisliste gewählt!");
}

TEST_F(Dialog, FolderWithAControlCharacterIsNotAdded) {
    const std::string folder = tmp.dir("Musik\tTab");
    dlg.open(false, "X");
    // The tab in the folder name is rejected before the list is touched, so the empty callback is
    // never needed.
    EXPECT_FALSE(dlg.addfolder(folder, {}));
    EXPECT_TRUE(verzliste.get().empty());
    EXPECT_EQ(d.texts().back(), "Das Verzeichnis \"" + folder +
                                    "\" enthält Steuerzeichen im Namen und kann nicht in der "
                                    "Konfiguration des Index gespeichert werden.");
}

TEST_F(Dialog, RunWritesKonfigBuildsAndReusesSavedFolders) {
    dlg.open(false, "Mein Index");
    dlg.addfolder(tmp.dir("Musik"), {});
    ASSERT_TRUE(dlg.okpressed());
    ASSERT_TRUE(dlg.run({}));
    EXPECT_TRUE(fileExists(verwaltung.ordner() + "Mein Index.db"));
    EXPECT_EQ(verwaltung.selection().selected, "Mein Index");
    // Three files, because no file-type callback means no audio-only filter and the avi is counted
    // too.
    EXPECT_EQ(erstellung.counters().added, 3);
    // Choosing the name again offers its saved folders.
    dlg.open(true, "Mein Index");
    d.answers = {DialogButton::Yes};
    dlg.namechanged();
    EXPECT_EQ(
        d.shown.back().text.rfind("Wollen Sie den Index \"Mein Index\" mit den selben Pfaden", 0),
        0u);
    EXPECT_EQ(dlg.countlabel, "=> 3 Datei(n)");
    // A full build over an existing index asks first.
    dlg.schnellunchecked();
    d.answers = {DialogButton::No};
    EXPECT_FALSE(dlg.run({}));
    EXPECT_EQ(d.texts().back(), "Wollen Sie den alten Index überschreiben?");
}

}  // namespace
}  // namespace pk
