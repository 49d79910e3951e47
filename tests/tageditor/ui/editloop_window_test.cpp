// The edit loop of the main window with the real editor: "Nächste" moves through two rows of
// a real result grid; the grid and the index follow what the editor returns.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "app/ui/tageditor_host.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "tageditor_ui_fixture.h"
#include "tests/search/search_test_util.h"

namespace {

using namespace tageditorui;

// Two copied files listed in an index, with rating 2 on the first row and group "Alt" on the
// second. Each index row becomes one hit in the result grid.
class TageditorEditLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        pk::initfiletypes("", "", "");
        ASSERT_TRUE(searchtest::buildIndex(index, dir.path(), "loop",
                                           {{"eins", first, {{pk::msf_rating, "2"}}},
                                            {"zwei", second, {{pk::msf_groups, "Alt"}}}}));
        grid.addhit(0, index.getcell(0, 0));
        grid.addhit(1, index.getcell(0, 1));
        grid.removetrailingempty();
        // The info hooks only log their calls, so the test can check how often and in which order
        // the loop stops and restarts the info display.
        hooks.stopInfo = [&] { log.push_back("stop"); };
        hooks.startInfo = [&] { log.push_back("start"); };
        hooks.groups = [&] { return groups; };
        hooks.addGroup = [&](const std::string& name) { groups.push_back(name); };
    }

    searchtest::TempDir dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    // Declared after the directory, so the copies go into it. The grid is declared after the index
    // it is built on.
    const std::string first = fixture(dir, "id3v1/mutagen_v1.mp3", "Eins.mp3");
    const std::string second = fixture(dir, "tageditor/Artist - Song - Live.mp3", "Zwei.mp3");
    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid grid{index};
    std::vector<std::string> groups{"Alt"};
    std::vector<std::string> log;
    pk::TTageditorHost::RHooks hooks;
};

TEST_F(TageditorEditLoop, NextMovesThroughTwoRowsAndTheGridFollows) {
    pk::TTageditorHost host(grid, hooks);
    pk::TTageditor& editor = host.window();

    std::vector<QString> positions;
    std::vector<QString> files;
    // Records which position and file the editor shows when a step starts.
    const auto seen = [&] {
        positions.push_back(editor.findChild<QLabel*>(QStringLiteral("lblPosition"))->text());
        files.push_back(editor.findChild<QLineEdit*>(QStringLiteral("edDateiname"))->text());
    };
    UserScript user(editor,
                    {[&] {
                         seen();
                         // Row one gets a new title and moves on. Row two gets a new artist and
                         // ends the loop with "Ok".
                         typeInto(page(editor, "tsTag"), QStringLiteral("Titel"),
                                  QStringLiteral("Erster"));
                         EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Nächste")));
                     },
                     [&] {
                         seen();
                         typeInto(page(editor, "tsTag"), QStringLiteral("Interpret"),
                                  QStringLiteral("Zweiter"));
                         EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Ok")));
                     }});
    int32_t current = 0;
    host.editloop(current);
    EXPECT_TRUE(user.done());
    // The loop ends on the second row, the one "Ok" was pressed on.
    EXPECT_EQ(current, 1);
    EXPECT_EQ(positions, (std::vector<QString>{"1/2", "2/2"}));
    EXPECT_EQ(files, (std::vector<QString>{QString::fromStdString(first),
                                           QString::fromStdString(second)}));
    // One stop before the loop and one start after it, not a pair per row.
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "start"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    // The grid's display names and the files follow the editor.
    EXPECT_EQ(grid.grid().getcell(pk::kRgColText, 0), "  Ärzte - Erster");
    // Only the artist was typed on row two; the title "Lied" is the file's own.
    EXPECT_EQ(grid.grid().getcell(pk::kRgColText, 1), "  Zweiter - Lied");
    EXPECT_EQ(richTags(first).Title, "Erster");
    EXPECT_EQ(richTags(second).Artist, "Zweiter");
    // The index row was read again from the file: rating and groups of the file.
    const std::string meta =
        pk::TDbDynGrid::getsubfield(grid.lesedaten(pk::ld_meta, 1), pk::msf_rating);
    // The index row was built with groups only and no rating, so "5" can only come from the file.
    EXPECT_EQ(meta, "5");
}

TEST_F(TageditorEditLoop, OkAppliesGroupsAndRatingToTheMarkedRows) {
    pk::TTageditorHost host(grid, hooks);
    pk::TTageditor& editor = host.window();
    // Marks only row 1. Row 0, the one being edited, gets the values by hand, and the question
    // counts 1 file.
    grid.markrows(1, 1, false);
    dialogs.answers = {pk::DialogButton::Yes, pk::DialogButton::No};  // apply, overwrite
    UserScript user(editor, {[&] {
                        auto* choice = editor.findChild<QComboBox*>(QStringLiteral("cbGruppe"));
                        choice->setCurrentText(QStringLiteral("Neu"));
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("hinzuf.")));
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Ok")));
                    }});
    int32_t current = 0;
    host.editloop(current);
    EXPECT_TRUE(user.done());
    // The apply question comes first, then the merge question. The latter explains that "Nein"
    // deletes groups and overwrites the rating.
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "Sie haben 1 Dateien markiert, wollen Sie die Bewertung/Gruppe für diese "
                  "Dateien übernehmen?",
                  "Wollen Sie die neuen Gruppen/Wertung mit den ggf. bereits zugeordneten "
                  "zusammenführen?\n\r(Gruppen hizunfügen, Wertung nur ggf. erhöhen)\n\rBei "
                  "Auswahl \"Nein\" werden ggf. zugeordnete Gruppen gelöscht und die Wertung "
                  "überschrieben!"}));
    // The new group typed in the editor reached the host's list through addGroup.
    EXPECT_EQ(groups, (std::vector<std::string>{"Alt", "Neu"}));
    // Row 0: the index's rating 2 gives way to the file's own (none); row 1 overwritten: its
    // groups replaced and, with groups passed, its rating 5 switched off.
    EXPECT_EQ(richTags(first).v_groups, "Neu");
    EXPECT_EQ(richTags(first).v_rating, 0);
    EXPECT_EQ(richTags(second).v_groups, "Neu");
    EXPECT_EQ(richTags(second).v_rating, 0);
    // rfind with position 0 returning 0 tests that the text starts with "×Sänger - Lied", the mark
    // of a marked row.
    EXPECT_EQ(grid.grid().getcell(pk::kRgColText, 1).rfind("×Sänger - Lied", 0), 0u);
}

// "Ändern" renames the file at once. Cancelling the editor afterwards does not undo it, and the
// grid and index both take the new path.
TEST_F(TageditorEditLoop, ARenameReachesTheIndexRowEvenWhenCancelled) {
    pk::TTageditorHost host(grid, hooks);
    pk::TTageditor& editor = host.window();
    // The single Yes and the single input answer the dialogs that the rename shows.
    dialogs.answers = {pk::DialogButton::Yes};
    dialogs.inputs = {"Ärzte - Größe.mp3"};
    UserScript user(
        editor, {[&] {
            EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Ändern")));
            // The name line shows the new full path as soon as the rename is done, while the
            // editor is still open.
            EXPECT_EQ(
                editor.findChild<QLineEdit*>(QStringLiteral("edDateiname"))->text().toStdString(),
                dir.file("Ärzte - Größe.mp3"));
            EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Abbruch")));
        }});
    int32_t current = 0;
    host.editloop(current);
    EXPECT_TRUE(user.done());
    // The name offered to the user is built from the file's artist and title plus the old
    // extension.
    EXPECT_EQ(dialogs.queries.at(0).initial, "Ärzte - Größe.mp3");
    EXPECT_EQ(grid.lesedaten(pk::ld_pfad, 0), dir.file("Ärzte - Größe.mp3"));
    EXPECT_EQ(index.getcell(pk::kMiColPath, 0), dir.file("Ärzte - Größe.mp3"));
    // The old copy no longer exists, so the file was moved, not copied.
    EXPECT_FALSE(std::filesystem::exists(first));
}

}  // namespace
